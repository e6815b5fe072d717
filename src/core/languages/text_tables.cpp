/*
 * Holds the game's texts in six languages, one constant table for each, which
 * `Languages::get_text` reads through `curr_lang`. The reminders are picked by position, so entry
 * n must carry the same message in all six tables; number 4, for example, is the visit to the
 * pediatrician. The include is needed for linkage too: a constexpr variable is private to its
 * source file unless an `extern` declaration, here the header's, comes before it.
 */
#include "core/languages/text_tables.h"

namespace quillbee::core {

constexpr LanguageTextTable language_eng = {
    .language_name = "English",
    .native_confirm = "Confirm",
    .native_do_exit = "Do you really want to exit?",
    .native_yes = "Yes",
    .native_no = "No",
    .notifications =
        {
            "🚑 Rescue kids from the cave. 🚑",
            "Oh, chickenpox... 🦠 Please stop the itching.",
            "🚨 Answer emergency calls, now! 🚨",
            "Time to see the pediatrician. \U0001F9D1\u200D\u2695\uFE0F",
            "Kids are coming to the clinic! 🏥",
            "Your patients need you. \u2763\uFE0F",
            "Nurse the kids back to good health. ✨",
            "🍀 Make little patients recover. 🍀",
            "Run your own hospital for children. 🧸",
            "🥰 Bring joy to your patients. 🎈",
        },
};

// The reminders address the player as "tu", the exit question as "vous". Sizes of these views
// count bytes, not letters: in UTF-8 "Français" has 8 letters but 9 bytes.
constexpr LanguageTextTable language_fre = {
    .language_name = "Français",
    .native_confirm = "Confirmer",
    .native_do_exit = "Voulez-vous vraiment quitter le jeu ?",
    .native_yes = "Oui",
    .native_no = "Non",
    .notifications =
        {
            "🚑 Sauve les enfants de la grotte. 🚑",
            "Oh, la varicelle... 🦠 Calme vite les démangeaisons.",
            "🚨 Réponds aux appels d'urgence, vite ! 🚨",
            "C'est l'heure d'aller chez le pédiatre. \U0001F9D1\u200D\u2695\uFE0F",
            "Des enfants arrivent à la clinique ! 🏥",
            "Tes patients ont besoin de toi. \u2763\uFE0F",
            "Aide les enfants à retrouver la santé. ✨",
            "🍀 Guéris les petits patients. 🍀",
            "Dirige ton propre hôpital pour enfants. 🧸",
            "🥰 Redonne le sourire à tes patients. 🎈",
        },
};

// The reminders speak to one player, as "du". None of the texts in the six tables contains "%s",
// so arguments given to `get_text` change nothing until a text with that mark is added.
constexpr LanguageTextTable language_ger = {
    .language_name = "Deutsch",
    .native_confirm = "Bestätigen",
    .native_do_exit = "Wirklich beenden?",
    .native_yes = "Ja",
    .native_no = "Nein",
    .notifications =
        {
            "🚑 Rette die Kinder aus der Höhle. 🚑",
            "Oje, Windpocken... 🦠 Bitte stopp das Jucken.",
            "🚨 Nimm die Notrufe an, schnell! 🚨",
            "Zeit für den Kinderarzt. \U0001F9D1\u200D\u2695\uFE0F",
            "Kinder kommen in die Klinik! 🏥",
            "Deine Patienten brauchen dich. \u2763\uFE0F",
            "Pflege die Kinder wieder gesund. ✨",
            "🍀 Hilf kleinen Patienten, gesund zu werden. 🍀",
            "Leite dein eigenes Kinderkrankenhaus. 🧸",
            "🥰 Mach deinen Patienten eine Freude. 🎈",
        },
};

// "No" is the same word here as in the English and Spanish tables, so a button has to be told by
// its key, not by its text.
constexpr LanguageTextTable language_ita = {
    .language_name = "Italiano",
    .native_confirm = "Conferma",
    .native_do_exit = "Vuoi davvero uscire?",
    .native_yes = "Si",
    .native_no = "No",
    .notifications =
        {
            "🚑 Salva i bambini dalla grotta. 🚑",
            "Oh, la varicella... 🦠 Fai passare il prurito, per favore.",
            "🚨 Rispondi subito alle chiamate di emergenza! 🚨",
            "È ora di andare dal pediatra. \U0001F9D1\u200D\u2695\uFE0F",
            "Arrivano i bambini in clinica! 🏥",
            "I tuoi pazienti hanno bisogno di te. \u2763\uFE0F",
            "Cura i bambini e rimettili in forma. ✨",
            "🍀 Fai guarire i piccoli pazienti. 🍀",
            "Gestisci il tuo ospedale per bambini. 🧸",
            "🥰 Porta gioia ai tuoi pazienti. 🎈",
        },
};

// Brazilian wording, as the language name says: "você" for the player and "catapora" for
// chickenpox. That name is the longest of the six, which matters to a list that shows them all.
constexpr LanguageTextTable language_por = {
    .language_name = "Português Brasileiro",
    .native_confirm = "Confirmar",
    .native_do_exit = "Você realmente deseja sair?",
    .native_yes = "Sim",
    .native_no = "Não",
    .notifications =
        {
            "🚑 Resgate as crianças da caverna. 🚑",
            "Ah, catapora... 🦠 Por favor, acabe com a coceira.",
            "🚨 Atenda às chamadas de emergência agora! 🚨",
            "Hora de ir ao pediatra. \U0001F9D1\u200D\u2695\uFE0F",
            "As crianças estão chegando à clínica! 🏥",
            "Seus pacientes precisam de você. \u2763\uFE0F",
            "Cuide das crianças até ficarem boas. ✨",
            "🍀 Ajude os pequenos pacientes a sarar. 🍀",
            "Comande seu próprio hospital infantil. 🧸",
            "🥰 Leve alegria aos seus pacientes. 🎈",
        },
};

// Questions and exclamations need their opening marks as well as the closing ones. In the third
// reminder the "¡" stands after the picture, directly before the sentence.
constexpr LanguageTextTable language_spa = {
    .language_name = "Español",
    .native_confirm = "Confirmar",
    .native_do_exit = "¿Seguro que quieres salir?",
    .native_yes = "Sí",
    .native_no = "No",
    .notifications =
        {
            "🚑 Rescata a los niños de la cueva. 🚑",
            "Oh, varicela... 🦠 Por favor, calma el picor.",
            "🚨 ¡Atiende ya las llamadas de emergencia! 🚨",
            "Es hora de ir al pediatra. \U0001F9D1\u200D\u2695\uFE0F",
            "¡Llegan niños a la clínica! 🏥",
            "Tus pacientes te necesitan. \u2763\uFE0F",
            "Cuida a los niños hasta que se curen. ✨",
            "🍀 Haz que los pequeños pacientes se recuperen. 🍀",
            "Dirige tu propio hospital infantil. 🧸",
            "🥰 Alegra a tus pacientes. 🎈",
        },
};

}  // namespace quillbee::core
