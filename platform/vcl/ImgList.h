#pragma once
// Pictures drawn in code and lists of them: a bitmap is a transparent sheet with a canvas of pens,
// brushes and shapes; an image list holds pictures of one size, which windows put on their image
// controls by index.
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Classes.h"
#include "platform/vcl/Graphics.h"

namespace vcl {

struct TPoint {
  int X = 0;
  int Y = 0;
};

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
};

struct TBrush {
  TColor Color = clWhite;
  bool Clear = false;  // bsClear: shapes are outlined only
};

class TBitmap;

// Shapes are given by their bounding box, right and bottom exclusive, as the desktop draws them;
// they are filled with the brush and outlined with the pen, smoothly.
class TCanvas {
 public:
  TPen Pen;
  TBrush Brush;
  void Rectangle(int x1, int y1, int x2, int y2);
  void RoundRect(int x1, int y1, int x2, int y2, int rx, int ry);
  void Ellipse(int x1, int y1, int x2, int y2);
  void Polygon(const std::vector<TPoint>& points);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);

 private:
  friend class TBitmap;
  explicit TCanvas(TBitmap* bitmap) : bitmap_(bitmap) {}
  TBitmap* bitmap_;
  TPoint at_;
};

class TBitmap {
 public:
  // Transparent all over.
  TBitmap(int width, int height);
  TBitmap(const TBitmap& other);
  TBitmap& operator=(const TBitmap&) = delete;
  ~TBitmap();
  int Width() const;
  int Height() const;
  TCanvas& Canvas() { return canvas_; }
  // The colour drawn at a pixel, and whether anything was.
  TColor Pixel(int x, int y) const;
  bool Transparent(int x, int y) const;
  // How many pixels were drawn on.
  int OpaquePixels() const;
  bool operator==(const TBitmap& other) const;
  // A PNG file; false when it cannot be written.
  bool SaveToFile(const std::string& path) const;

  struct Impl;
  Impl& Image() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
  TCanvas canvas_;
};

class TImageList : public TComponent {
  VCL_CLASS(TImageList, TComponent)
 public:
  explicit TImageList(TComponent* AOwner) : TComponent(AOwner) {}
  int Width = 16;
  int Height = 16;
  // Drawn over what lies under them: the pictures keep their transparent parts.
  bool Transparent = true;
  int Count() const { return static_cast<int>(images_.size()); }
  // Adds a copy of the picture, which must have the list's size; its index.
  int Add(const TBitmap& picture);
  const TBitmap& Image(int index) const { return images_.at(static_cast<size_t>(index)); }

 private:
  std::vector<TBitmap> images_;
};

}  // namespace vcl
