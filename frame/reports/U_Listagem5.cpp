#include "frame/reports/U_Listagem5.h"

#include "frame/reports/U_Listagem.h"

using namespace vcl;

namespace {

bool AlinhaDireitaGrade(data::TFieldType t) {
  return t == data::ftSmallint || t == data::ftInteger || t == data::ftLargeint ||
         t == data::ftFloat || t == data::ftCurrency || t == data::ftBCD;
}

// The grid pack's listing also puts texts and dates on the right.
bool AlinhaDireitaVisao(data::TFieldType t) {
  return AlinhaDireitaGrade(t) || t == data::ftString || t == data::ftDateTime;
}

print::TAlinhamento Lado(bool direita) {
  return direita ? print::TAlinhamento::Direita : print::TAlinhamento::Esquerda;
}

data::TFieldType TipoDe(const data::TField* f) {
  return f ? f->DataType() : data::ftUnknown;
}

std::vector<print::TListagemColuna> ColunasVisao(const std::vector<TcxGridDBColumn*>& origem) {
  std::vector<print::TListagemColuna> colunas;
  for (TcxGridDBColumn* c : origem) {
    const print::TAlinhamento lado = Lado(AlinhaDireitaVisao(TipoDe(c->Field())));
    // As wide as the grid shows it: a column left to fit its values (width 0) prints so too.
    colunas.push_back({c->DisplayCaption(), c->FieldName, c->DisplayWidth(), lado, lado});
  }
  return colunas;
}

}  // namespace

TF_Listagem5::TF_Listagem5(TComponent* AOwner) : TF_Relatorio_Default5(AOwner) {
  SetName("F_Listagem5");
}

void TF_Listagem5::Monta(data::TDataSet* dados,
                         const std::vector<print::TListagemColuna>& colunas) {
  if (!dados) return;
  pipeline_ = std::make_unique<print::TDataSetPipeline>(*dados);
  QuickRep.CriaRelatorio(colunas, pipeline_.get());
}

void TF_Listagem5::CriaRelatorio(TDBGrid* Grid) {
  if (!Grid) return;
  std::vector<print::TListagemColuna> colunas;
  for (int i = 0; i < Grid->ColumnCount(); ++i) {
    TColumn* c = Grid->Columns(i);
    const print::TAlinhamento lado = Lado(AlinhaDireitaGrade(TipoDe(c->Field())));
    colunas.push_back({c->TitleCaption(), c->FieldName, c->Width, lado, lado});
  }
  Monta(Grid->DataSet(), colunas);
}

void TF_Listagem5::CriaRelatorio(TcxGridDBTableView* cxGridTV) {
  if (!cxGridTV) return;
  std::vector<TcxGridDBColumn*> todas;
  for (int i = 0; i < cxGridTV->ColumnCount(); ++i) todas.push_back(cxGridTV->Columns(i));
  Monta(cxGridTV->DataSet(), ColunasVisao(todas));
}

void TF_Listagem5::CriaRelatorio(TcxGridDBBandedTableView* cxGridBDTV) {
  if (!cxGridBDTV) return;
  std::vector<TcxGridDBColumn*> visiveis;
  for (int i = 0; i < cxGridBDTV->VisibleColumnCount(); ++i)
    visiveis.push_back(cxGridBDTV->VisibleColumns(i));
  Monta(cxGridBDTV->DataSet(), ColunasVisao(visiveis));
}
