#include "frame/keys.h"

#include <gmock/gmock.h>

namespace lumora::keys {
namespace {

TEST(Keys, APacketWhoseKeysCouldBeAnothersOrTheAppsIsTold) {
  for (const char* packet : {"paket/pecahan/soal.xml", "soal 1.xml", "a", "done/x.xml",
                             "x_done_1.xml", "5_ujian_3", "nyawa/soal.xml", "latestplay.xml",
                             "doneSD6_1", "nilai_1", "xml2_ujian", "username", "sedang_ujian"}) {
    EXPECT_TRUE(ownsItsKeys(packet)) << packet;
  }
  for (const char* packet : {
           // Its version key is the try-out history of the packet "k/a.xml_versi", and the other
           // way round.
           "riwayat_tryout_k/a.xml",
           "k/a.xml_versi",
           "tanggal_ujian_x.xml",
           "x.xmldiunduh",
           "x.xml_done_7",
           "x.xml_opened_12",
           "x.xmlnyawa",
           "x.xml_berkas",
           // A class's try-out, or its last game.
           "0",
           "12",
           "latestplay_x",
       }) {
    EXPECT_FALSE(ownsItsKeys(packet)) << packet;
  }
}

}  // namespace
}  // namespace lumora::keys
