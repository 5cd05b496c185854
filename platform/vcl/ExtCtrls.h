#pragma once
// Panels, radio groups, images, bevels, timers, speed buttons.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/StdCtrls.h"

namespace vcl {

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TCustomPanel : public TCustomControl {
  VCL_CLASS(TCustomPanel, TCustomControl)
 public:
  explicit TCustomPanel(TComponent* AOwner);
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut b);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);

 protected:
  void SetTextValue(const std::string& s) override;

 private:
  TBevelCut bevelOuter_ = bvRaised;
  TAlignment alignment_ = taCenter;
};

class TPanel : public TCustomPanel {
  VCL_CLASS(TPanel, TCustomPanel)
 public:
  using TCustomPanel::TCustomPanel;
};

class TRadioGroupItems;

// A group box of radio buttons; ItemIndex is the chosen one (-1 none).
class TCustomRadioGroup : public TCustomGroupBox {
  VCL_CLASS(TCustomRadioGroup, TCustomGroupBox)
 public:
  explicit TCustomRadioGroup(TComponent* AOwner);
  ~TCustomRadioGroup() override;
  TStrings* Items() const;
  int ItemIndex() const { return itemIndex_; }
  // A change runs OnClick, as the user's choice does.
  void SetItemIndex(int index);
  int Columns() const { return columns_; }
  void SetColumns(int n);
  void SetItemEnabled(int index, bool enabled);
  bool ItemEnabled(int index) const;
  // The user clicks item `index` (ignored when the item or the group is disabled): the group
  // takes the focus, then the item is chosen.
  void UserSelect(int index);
  // What a click on an item's button does.
  virtual void SelectClicked(int index);

  // Rebuilds the buttons after the items changed.
  void ItemsChanged();

 private:
  std::unique_ptr<TRadioGroupItems> items_;
  int itemIndex_ = -1;
  int columns_ = 1;
  std::vector<bool> disabled_;
};

class TRadioGroup : public TCustomRadioGroup {
  VCL_CLASS(TRadioGroup, TCustomRadioGroup)
 public:
  using TCustomRadioGroup::TCustomRadioGroup;
};

class TImageList;

class TImage : public TGraphicControl {
  VCL_CLASS(TImage, TGraphicControl)
 public:
  explicit TImage(TComponent* AOwner);
  bool LoadFromFile(const std::string& path);
  // The stock picture at size x size pixels; false when the desktop has none.
  bool LoadStockGlyph(TStockGlyph glyph, int size);
  // A picture of the control's size: a vertical shade from `top` to `bottom` inside a
  // one-pixel frame of `frame` (the background of a borderless window).
  void LoadShade(TColor top, TColor bottom, TColor frame);
  // A picture held in memory (a logo read from the database); false when not an image.
  bool LoadFromBytes(const std::vector<std::uint8_t>& bytes);
  // Picture `index` of an image list; false when the list has none of that index.
  bool LoadFromImageList(const TImageList& list, int index);
  void ClearPicture();
  bool HasPicture() const;
  int PictureWidth() const;
  int PictureHeight() const;
  bool Stretch() const { return stretch_; }
  void SetStretch(bool v);

 private:
  bool stretch_ = false;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };

class TBevel : public TGraphicControl {
  VCL_CLASS(TBevel, TGraphicControl)
 public:
  explicit TBevel(TComponent* AOwner);
  void SetShape(TBevelShape shape);
  TBevelShape Shape() const { return shape_; }

 private:
  TBevelShape shape_ = bsBox;
};

// Fires OnTimer every Interval milliseconds while Enabled (and a handler is set).
class TTimer : public TComponent {
  VCL_CLASS(TTimer, TComponent)
 public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned ms);
  // One tick now, dispatched as a real one (tests call this instead of waiting).
  void Fire();
  // Whether the underlying timer is counting.
  bool Running() const;
  TNotifyEvent OnTimer;

 private:
  void Update();
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool enabled_ = true;
  unsigned interval_ = 1000;
};

class TSpeedButton : public TGraphicControl {
  VCL_CLASS(TSpeedButton, TGraphicControl)
 public:
  explicit TSpeedButton(TComponent* AOwner);
  bool Flat() const { return flat_; }
  void SetFlat(bool v);
  int GroupIndex = 0;
  bool AllowAllUp = false;
  bool Down() const { return down_; }
  void SetDown(bool v);
  void Click() override;
  // The picture beside the caption.
  TStockGlyph Glyph() const { return glyph_; }
  void SetGlyph(TStockGlyph glyph);
  // Whether a picture is shown (the desktop had one for the glyph).
  bool HasGlyph() const;
  // The width that shows picture and caption whole.
  int PreferredWidth() const;

 protected:
  void SetTextValue(const std::string& s) override;

 private:
  bool flat_ = false;
  bool down_ = false;
  TStockGlyph glyph_ = TStockGlyph::None;
};

}  // namespace vcl
