#include "printouts/saida/Layouts.h"

namespace impressao {

std::vector<const TLayout*> TodosLayouts() {
  return {&LayoutSablor(),       &LayoutDolmarsServico(),  &LayoutKestrun(),
          &LayoutKestrunNorte(), &LayoutLurvane(),         &LayoutLurvaneNovo(),
          &LayoutViridel(),      &LayoutCorvaneCaldrum(),  &LayoutCorvaneOmbrel(),
          &LayoutCorvane(),      &LayoutCorvaneContinuo(), &LayoutCorvaneFeston(),
          &LayoutRunegat(),      &LayoutTormax(),          &LayoutDelvast(),
          &LayoutOlvik(),        &LayoutMarvexQuimica(),   &LayoutMarvex(),
          &LayoutCorvaneTessul(),
          &LayoutPelmor(),
          &LayoutMarvexCP(),
          &LayoutSalvenor(),
          &LayoutVarnel(),
          &LayoutBrendil(),
          &LayoutQuistal()};
}

}  // namespace impressao
