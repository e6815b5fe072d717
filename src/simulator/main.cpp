/*
 * Runs the simulator with HostedGame's factory, which makes the game.
 */
#include "simulator/hosted_game.h"
#include "simulator/run.h"

int main(int argc, char** argv) { return quillbee::simulator::run(argc, argv, quillbee::simulator::HostedGame::start); }
