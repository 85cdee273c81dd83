/*
 * Checks how the list of installed packets is written, validated and matched with the store's
 * list. The fixture keeps a real settings database in a temporary directory; install() records an
 * installation there without moving files, so a test that needs a packet to pass validation writes
 * its file first. The tests then read back both the raw settings and what the registry makes of
 * them.
 */
#include "packets/packet_registry.h"

#include <gmock/gmock.h>

#include "driver/sample_data.h"
#include "packets/store_list.h"
#include "platform/storage/files.h"
#include "platform/storage/settings_store.h"
#include "support/recorded_packet.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class Registry : public testing::Test {
 protected:
  std::string stored() const { return settings.getString("daftar_paket"); }
  void install(const std::string& packet, const std::string& version, const std::string& today) {
    test::recordInstall(settings, packet, version, today);
  }

  // The order matters: members are destroyed in reverse, so the registry goes before the settings
  // it uses, and those before their directory.
  test::TemporaryDirectory directory;
  SettingsStore settings{directory.path() / "settings.db"};
  PacketRegistry registry{settings};
};

TEST_F(Registry, ASecondInstallationChangesOnlyTheVersion) {
  install("p/a.xml", "1", "05/01/2020");
  install("p/b.xml", "1", "06/01/2020");
  install("p/a.xml", "2", "07/01/2020");

  EXPECT_EQ(stored(), "<soal>p/a.xml</soal><soal>p/b.xml</soal>");
  EXPECT_EQ(settings.getString("p/a.xml_versi"), "2");
  EXPECT_EQ(settings.getString("p/a.xmldiunduh"), "05/01/2020");
}

TEST_F(Registry, ValidatingDropsWhatIsNoPacketAndPutsTheNewestFirst) {
  const Files files(directory.path(), {});
  const std::string packet = test::toPropertyList(
      VariantMap{{"nama_mapel", "IPA"}, {"data_soal", test::sampleQuestions(3)}});
  // Dates are day/month/year: as plain text 25/01 would rank above 01/02, yet February is the
  // newer. empty.xml and nameless.xml are dropped for their content, missing.xml for having no
  // file.
  for (const auto& [path, content, date] : std::vector<std::array<std::string, 3>>{
           {"undated.xml", packet, ""},
           {"january.xml", packet, "25/01/2020"},
           {"empty.xml", "", "01/03/2020"},
           {"nameless.xml", test::toPropertyList(VariantMap()), "01/03/2020"},
           {"february.xml", packet, "01/02/2020"}}) {
    writeFileAtomically(directory.path() / path, content);
    install(path, "1", date);
  }
  install("missing.xml", "1", "01/03/2020");
  settings.set("february.xml_done_2", true);
  settings.set("february.xml_done_3", true);  // Left from a longer version.

  const auto packets = registry.validate(files);

  EXPECT_EQ(packets.size(), 3);
  EXPECT_THAT(registry.arranged(files).value(),
              ElementsAre("february.xml", "january.xml", "undated.xml"));
  // Of three questions, numbered from 0, the mark for 2 counts and the one for 3 lies beyond the
  // end.
  EXPECT_EQ(packets.at(0).done, 1);
  EXPECT_EQ(packets.at(0).questions, 3);
}

TEST_F(Registry, ADamagedTextIsLeftAloneUntilAnInstallationMendsIt) {
  // One name holds a bare bracket, one entry is not closed and the last tag is cut off; a.xml and
  // d.xml can still be picked out.
  const std::string damaged = "<soal>a.xml</soal><soal>b<.xml</soal><soal>c<soal>d.xml</soal><so";
  settings.set("daftar_paket", damaged);
  const Files files(directory.path(), {});
  EXPECT_THAT(registry.validate(files), IsEmpty());
  EXPECT_FALSE(registry.arranged(files));

  install("new.xml", "1", "01/01/2020");
  EXPECT_THAT(registry.paths(), ElementsAre("a.xml", "d.xml", "new.xml"));

  // Readable, but with a name that, read, could not be written back as the list's entries are.
  settings.set("daftar_paket", "<soal>a.xml</soal><soal>b&lt;.xml</soal>");
  install("new.xml", "1", "01/01/2020");
  EXPECT_THAT(registry.paths(), ElementsAre("a.xml", "new.xml"));
}

TEST_F(Registry, TheStoreListIsMarkedAgainstItAndSkipsBrokenEntries) {
  install("a.xml", "2", "01/01/2020");
  install("b.xml", "2", "01/01/2020");
  const auto list = parseStoreList(R"({
    "datasoal": [
      {"location": "a.manifest", "nama": "\"A\"\n", "penulis": "É", "version": "2.0\n", "icon": "i"},
      {"location": "b.manifest", "nama": "B", "penulis": "", "version": "2", "icon": ""},
      {"location": "c.manifest", "nama": "C", "penulis": "", "version": "2", "icon": ""},
      {"location": "d.manifest", "nama": 4, "penulis": "", "version": "2", "icon": ""}, 5],
    "spotlight": {"bg": "wide.png"},
    "list": [{"name": "All", "items": [2, 3, 4, 5, -1, "0", 1]}, {"items": [0]}, {"name": "None"}]
  })",
                                   registry);

  ASSERT_TRUE(list && list->spotlight);
  EXPECT_EQ(StoreItemJson(list->spotlight->item),
            R"({"location":"a.manifest","nama":"\"A\"","penulis":"É","version":"2.0\u000a",)"
            R"("icon":"i","installed":true,"need_update":true})");
  // The category without a name is dropped, the one without items kept.
  ASSERT_EQ(list->categories.size(), 2);
  // Items are positions in datasoal: 2 and 1 give c and b, in that order. 3 has a number for a
  // name, 4 is no object, 5 and -1 are out of range, and "0" is a string.
  EXPECT_THAT(list->categories[0].items,
              ElementsAre(Field(&StoreItem::installed, false), Field(&StoreItem::installed, true)));
  EXPECT_FALSE(list->categories[0].items[1].needsUpdate);
  EXPECT_EQ(StoreCategoryJson(list->categories[1]), R"({"name":"None","items":[]})");

  for (const char* unusable : {"", "<html>", "[]", R"({"datasoal": []})", R"({"list": {}})"}) {
    EXPECT_FALSE(parseStoreList(unusable, registry)) << unusable;
  }
}

}  // namespace
}  // namespace lumora
