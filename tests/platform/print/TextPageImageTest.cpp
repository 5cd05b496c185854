#include <gtest/gtest.h>

#include <QImage>

#include "platform/print/TextPageImage.h"

using namespace print;

namespace {

// The rightmost column of the image with ink on the rows of a line.
int RightmostInk(const QImage& image, int top, int bottom) {
  for (int x = image.width() - 1; x >= 0; --x)
    for (int y = top; y < bottom; ++y)
      if (qGray(image.pixel(x, y)) < 128) return x;
  return -1;
}

TEST(TextPageImageTest, PlacesTextByPitchAndLine) {
  TTextPage page(3, 40, Seis, S10cpp);
  page.Escrever(1, 1, std::vector<std::string>(10, "M"), 0);
  page.Escrever(2, 1, std::vector<std::string>(10, "M"), comp17);
  page.Escrever(3, 1, std::vector<std::string>(10, "M"), expandido);
  const QImage image = TextPageImage(page, 120);
  EXPECT_EQ(40 * 120 / 10, image.width());  // 4 inches
  EXPECT_EQ(3 * 120 / 6, image.height());   // half an inch
  const int line = 120 / 6;
  const int normalEnd = RightmostInk(image, 0, line);
  const int condensedEnd = RightmostInk(image, line, 2 * line);
  const int expandedEnd = RightmostInk(image, 2 * line, 3 * line);
  // Ten characters: an inch at 10 cpi, 10/17 inch condensed, two inches expanded.
  EXPECT_NEAR(120, normalEnd, 8);
  EXPECT_NEAR(120 * 10 / 17, condensedEnd, 8);
  EXPECT_NEAR(240, expandedEnd, 10);
}

}  // namespace
