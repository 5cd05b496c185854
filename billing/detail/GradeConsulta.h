#pragma once
// The read-only grid of the billing dialogs that list rows of one query: a view with fixed
// columns over the data source, in a grid that fills its parent.
#include <span>

#include "platform/data/DBTables.h"
#include "platform/vcl/cxGrid.h"

struct TColunaGrade {
  const char* campo;
  const char* titulo;
  int largura;
};

struct TGradeConsulta {
  vcl::TcxGrid* grade;
  vcl::TcxGridDBTableView* visao;
};

TGradeConsulta MontaGradeConsulta(vcl::TWinControl* pai, data::TDataSource* dados,
                                  const char* nomeGrade, const char* nomeVisao,
                                  std::span<const TColunaGrade> colunas);
