// The link that opens the running deck on a child's device, and which page addresses can give one.
#include <gtest/gtest.h>

#include "drills/share_link.h"

namespace numbario {
namespace {

// Runs the link builder and the address filter over tables of inputs, each row with its expected
// result. A link is the page address up to its hash, with any query kept, then #solo= and the
// code. Blanks are dropped from the code, and a code with nothing left gives an empty link.
TEST(SoloLink, IsThePageWithoutItsHashThenTheCode) {
  struct Row {
    const char* catches;
    const char* page;
    const char* code;
    const char* link;
  };
  // A blank inside the code goes as well, and no dash takes its place: " 4980-0G2D 8012\t" becomes
  // 4980-0G2D8012.
  const Row rows[] = {
      {"the site's page", "https://school.example/numbario/index.html", "4980-0G2D-8012",
       "https://school.example/numbario/index.html#solo=4980-0G2D-8012"},
      {"the one-file page", "http://127.0.0.1:8000/numbario.html", "4980-0G2D-8012",
       "http://127.0.0.1:8000/numbario.html#solo=4980-0G2D-8012"},
      {"the site's folder", "https://school.example/numbario/", "ABCD-EFGH-JKMN",
       "https://school.example/numbario/#solo=ABCD-EFGH-JKMN"},
      {"a hash of its own dropped", "https://school.example/n/index.html#solo=0000-0000-0000", "4980-0G2D-8012",
       "https://school.example/n/index.html#solo=4980-0G2D-8012"},
      {"an empty hash dropped", "https://school.example/n/index.html#", "4980-0G2D-8012",
       "https://school.example/n/index.html#solo=4980-0G2D-8012"},
      {"the query kept", "https://school.example/n/index.html?class=2#x", "4980-0G2D-8012",
       "https://school.example/n/index.html?class=2#solo=4980-0G2D-8012"},
      {"blanks left out of the code", "https://school.example/n/", " 4980-0G2D 8012\t", "https://school.example/n/#solo=4980-0G2D8012"},
      {"no deck, no link", "https://school.example/n/", "", ""},
      {"only blanks, no link", "https://school.example/n/", "  ", ""},
  };
  for (const Row& row : rows) EXPECT_EQ(SoloLink(row.page, row.code), row.link) << row.catches;
}

TEST(IsWebAddress, HttpAndHttpsOnly) {
  struct Row {
    const char* address;
    bool web;
  };
  const Row rows[] = {
      {"http://127.0.0.1:8000/numbario.html", true}, {"https://school.example/n/", true},
      {"HTTPS://SCHOOL.EXAMPLE/", true},            {"file:///home/teacher/numbario.html", false},
      {"", false},                                  {"http:", false},
      {"httpx://school.example/", false},           {"blob:https://school.example/1", false},
  };
  for (const Row& row : rows) EXPECT_EQ(IsWebAddress(row.address), row.web) << row.address;
}

}  // namespace
}  // namespace numbario
