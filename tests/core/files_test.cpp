#include "core/database.h"
#include "core/json_values.h"
#include "core/load_save.h"
#include "core/tools/strings.h"
#include "support/core_test.h"

namespace quillbee::core {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using StoredFiles = tests::CoreTest;

TEST(JsonValues, NoValueOfAnyTypeThrows) {
  EXPECT_EQ(field(Json::array({1}), "a"), nullptr);
  EXPECT_EQ(field(field(7, "a"), "b"), nullptr);
  EXPECT_EQ(as_int(1e12), std::nullopt);
  EXPECT_EQ(as_int("3"), std::nullopt);
  EXPECT_THAT(as_list("abc"), IsEmpty());
  EXPECT_EQ(loose_int(" 3 "), 3);
  for (const char* text : {"", " ", "3x", "nan", "inf"}) EXPECT_EQ(loose_number(text), std::nullopt) << text;
  EXPECT_EQ(loose_text(1.0), "1");
  EXPECT_EQ(loose_text(Json::object()), std::nullopt);
  EXPECT_EQ(encode_json("\xff"), "\"\uFFFD\"");
}

TEST(Split, KeepsEmptyPiecesOnlyInTheMiddle) {
  EXPECT_THAT(split("a,b,,c", ","), ElementsAre("a", "b", "", "c"));
  EXPECT_THAT(split(",a,", ","), ElementsAre("a"));
  EXPECT_THAT(split("a<=>b", "<=>"), ElementsAre("a", "b"));
  EXPECT_THAT(split("", ","), IsEmpty());
}

TEST_F(StoredFiles, ATableComesBackAndAFailedWriteSaysSo) {
  const Json table = {{"coins", 3}, {"rooms", {1, 2}}};
  EXPECT_TRUE(context.utils.saveTable(table, "table.dat"));
  EXPECT_EQ(context.utils.loadTable("table.dat").value(), table);
  EXPECT_FALSE(context.utils.fileExists("table.dat", Directory::resource));
  EXPECT_FALSE(context.utils.loadTable("none.dat").has_value());

  engine().files.make_folder("taken.dat");
  EXPECT_FALSE(context.utils.saveTable(table, "taken.dat"));
}

TEST_F(StoredFiles, KeyValueRecordsComeBackTyped) {
  EXPECT_FALSE(load_save::Load(engine()).has_value());
  EXPECT_THAT(log(), Contains("No data to load yet."));

  const Json table = {{"a", 1}, {"b", true}, {"c", "x"}, {"t", {{"k", 2.5}}}};
  load_save::Save(engine(), table);
  EXPECT_EQ(engine().files.read(document("data.txt")), "a<=>1~b<=>true~c<=>x~t:k<=>2.5~");
  EXPECT_EQ(load_save::Load(engine()).value(), table);

  engine().files.write("data.txt", "junk~~:~a<=>~t<=>1~t:k<=>12~<=>~");
  EXPECT_EQ(load_save::Load(engine()).value(), Json({{"t", {{"k", 12}}}}));
}

TEST_F(StoredFiles, ASaveThatCannotWriteKeepsTheOldFile) {
  engine().files.write("data.txt", "old");
  engine().files.make_folder("data.txt.part");  // where the new contents would go first
  load_save::Save(engine(), {{"a", 1}});
  EXPECT_FALSE(context.utils.saveTable({{"a", 1}}, "data.txt"));
  EXPECT_EQ(engine().files.read(document("data.txt")), "old");
}

TEST_F(StoredFiles, ChangingOneOptionKeepsTheOthers) {
  const Database database(engine());
  database.create();
  database.setGift(1'700'000'000s);
  EXPECT_EQ(engine().files.read(document("options.data")),
            "gift_last_show_date<=>1700000000~rate_dialog_choice<=>1~rate_dialog_first_show_date<=>1699963200~");
  EXPECT_EQ(database.getGift(), 1'700'000'000s);
}

}  // namespace
}  // namespace quillbee::core
