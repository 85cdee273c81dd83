#pragma once

#include <vector>

#include "driver/device.h"
#include "platform/storage/variant.h"

// Small made-up data whose answers a test knows. It uses the shipped pictures and sounds.
namespace lumora::test {

std::string toPropertyList(const Variant& root);

/// Question n, from 1, is "Soal nomor n"; its answers are "Benar" and "Salah 1" to "Salah 3".
VariantList sampleQuestions(int count);

/// Installs a catalogue and its question files, given each level's number of questions per class.
/// Class c, from 0, is "Kelas c" with the key "kc"; its level l is "Mapel l" in `sampleFile(c, l)`.
void installSampleData(Device& device, const std::vector<std::vector<int>>& questionCounts);
std::string sampleFile(int stage, int level);

/// The first class of `catalogue` (the text of one) `classes` times over, each under a key of its
/// own and with its first level alone, whose questions are all in `questionFile`.
std::string classesOfOneFile(const std::string& catalogue, int classes,
                             const std::string& questionFile);

}  // namespace lumora::test
