#include "frame/forms/C_EntryGrid5.h"

#include <algorithm>
#include <utility>

#include "frame/DataModuleLibrary.h"
#include "frame/search/U_FiltroGlobal2.h"
#include "platform/data/Names.h"

using namespace vcl;

namespace {

const char* const kMarcadorOrderBy = "/* Clausula ORDER BY */";
const char* const kMarcadorWhere = "/* Clausula WHERE */";

TFiltroGlobal2Hook& FiltroGlobal2() {
  static TFiltroGlobal2Hook hook;
  return hook;
}

}  // namespace

void OrdenaSQL5(rtl::TStringList& sql, const std::string& campo, const std::string& direcao,
                TRegraWhere regra) {
  int ultima = -1;
  for (int i = 0; i < sql.Count(); ++i)
    if (sql[i].find(kMarcadorOrderBy) != std::string::npos) ultima = i;
  const bool aposPrimeira = ultima > 0;
  const bool remove = regra == TRegraWhere::SemOrderBy ? ultima >= 0 : aposPrimeira;
  if (remove)
    while (sql.Count() > ultima) sql.Delete(sql.Count() - 1);
  bool poeWhere = false;
  switch (regra) {
    case TRegraWhere::SemMarcadorWhere:
      poeWhere = sql.Text().find(kMarcadorWhere) == std::string::npos;
      break;
    case TRegraWhere::SemOrderByAposPrimeiraLinha:
      poeWhere = !aposPrimeira;
      break;
    case TRegraWhere::SemOrderBy:
      poeWhere = ultima < 0;
      break;
  }
  if (poeWhere) sql.Add(kMarcadorWhere);
  sql.Add(kMarcadorOrderBy);
  sql.Add("ORDER BY " + data::QuotedName(campo) + (direcao.empty() ? "" : " " + direcao));
}

namespace {
void OrdenaQuery5(data::TDataSet* ds, const std::string& campo, const std::string& direcao,
                  TRegraWhere regra) {
  TWaitCursor cursor(crSQLWait);
  auto* q = dynamic_cast<data::TQuery*>(ds);
  if (!q) return;
  rtl::TStringList sql = q->SQL();
  OrdenaSQL5(sql, campo, direcao, regra);
  q->SetSQL(sql);
  q->Open();
}
}  // namespace

void OrdenaPorTitulo5(TColumn* Column, TRegraWhere regra) {
  if (!Column || !Column->Grid()) return;
  OrdenaQuery5(Column->Grid()->DataSet(), Column->FieldName, "", regra);
}

TFiltroGlobal2Hook SetFiltroGlobal2Hook(TFiltroGlobal2Hook hook) {
  return std::exchange(FiltroGlobal2(), std::move(hook));
}

void CopiaCriterios(data::TDataSet& origem, data::TMemoryTable& destino) {
  destino.Close();
  destino.CreateDataSet();
  origem.First();
  while (!origem.Eof()) {
    destino.Append();
    int n = std::min(origem.FieldCount(), destino.FieldCount());
    for (int i = 0; i < n; ++i) destino.Fields()[i]->SetValue(origem.Fields()[i]->Value());
    destino.Post();
    origem.Next();
  }
}

TF_EntryGrid5::TF_EntryGrid5(TComponent* AOwner) : TEntryGridComum(AOwner, TGeracao::G5) {
  SetName("F_EntryGrid5");
  MainTable = Own<data::TQuery>(this, "MainTable", "TQuery");
  MainTable->SetName("MainTable");
  MainTable->SetDatabase(&Database1());
  MainTable->SetCachedUpdates(true);
  UPD_MainTable = Own<data::TUpdateSQL>(this, "UPD_MainTable", "TUpdateSQL");
  MainTable->SetUpdateObject(UPD_MainTable);
  DS_MainTable = Own<data::TDataSource>(this, "DS_MainTable", "TDataSource");
  DS_MainTable->SetDataSet(MainTable);
  MainTable->AfterOpen = [this](data::TDataSet&) { Ativa_Desativa_Botoes(); };
  MainTable->AfterPost = [this](data::TDataSet&) { Ativa_Desativa_Botoes(); };
  MainTable->AfterDelete = [this](data::TDataSet&) { Ativa_Desativa_Botoes(); };

  Q_Criterio_Filtro2 = Own<data::TMemoryTable>(this, "Q_Criterio_Filtro2", "TQuery");
  Q_Criterio_Filtro2->SetName("Q_Criterio_Filtro2");
  DefineTabelaCriterios(*Q_Criterio_Filtro2);
  Upd_Criterio = Own<data::TUpdateSQL>(this, "Upd_Criterio", "TUpdateSQL");
  Upd_Criterio->SetInsertSQL({"/* critérios só em memória */"});
  Upd_Criterio->SetModifySQL({"/* critérios só em memória */"});
  Upd_Criterio->SetDeleteSQL({"/* critérios só em memória */"});

  siLang_F_EntryGrid5 = new TsiLang(this);
  siLang_F_EntryGrid5->SetName("siLang_F_EntryGrid5");
  TsiLang* l = siLang_F_EntryGrid5;
  for (const char* nome : {"B_Novo", "Novo1"}) l->AddCaption(nome, {"&Novo", "&Nuevo", "&New"});
  for (const char* nome : {"B_Altera", "Altera1"})
    l->AddCaption(nome, {"&Altera", "&Edita", "&Edit"});
  for (const char* nome : {"B_Exclui", "Exclui1"})
    l->AddCaption(nome, {"&Exclui", "&Borra", "&Delete"});
  l->AddCaption("B_Localiza", {"&Localiza", "En&contra", "&Find"});
  for (const char* nome : {"B_Filtro", "Filtro1"})
    l->AddCaption(nome, {"&Filtro", "&Filtro", "&Filter"});
  for (const char* nome : {"B_Print", "Imprime1"})
    l->AddCaption(nome, {"&Imprime", "&Imprime", "&Print"});
  for (const char* nome : {"B_Sair", "Sair1"}) l->AddCaption(nome, {"&Sair", "&Salir", "E&xit"});
  l->AddString("IDS_0", {"Listagem ", "Listado", "Report"});
  l->Translate();

  if (B_Localiza) B_Localiza->OnClick = [this](TObject* Sender) { B_LocalizaClick(Sender); };
  OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
}

std::string TF_EntryGrid5::PrefixoListagem() const {
  return siLang_F_EntryGrid5->GetText("IDS_0");
}

void TF_EntryGrid5::FormShow(TObject*) {
  Q_Criterio_Filtro2->Close();
  Q_Criterio_Filtro2->CreateDataSet();
  Application->ProcessMessages();
  TDireitos d = LeDireitos();
  noInsert_ = d.NO_Insert;
  noUpdate_ = d.NO_Update;
  noDelete_ = d.NO_Delete;
  MainTable->Open();
  Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(TObject*, TCloseAction&) {
  // The criteria are forgotten with the window.
  Q_Criterio_Filtro2->Close();
}

void TF_EntryGrid5::Ativa_Desativa_Botoes() {
  B_Novo->SetEnabled(!noInsert_);
  const bool temLinha = MainTable->Active() && !MainTable->IsEmpty();
  if (B_Altera->Visible()) B_Altera->SetEnabled(temLinha);
  if (B_Print->Visible()) B_Print->SetEnabled(temLinha);
  if (B_Exclui->Visible()) B_Exclui->SetEnabled(temLinha && !noDelete_);
  Novo1->SetEnabled(B_Novo->Enabled());
  Altera1->SetEnabled(B_Altera->Enabled());
  Exclui1->SetEnabled(B_Exclui->Enabled());
  Imprime1->SetEnabled(B_Print->Enabled());
}

void TF_EntryGrid5::B_FiltroClick(TObject*) {
  data::TMemoryTable criterios;
  DefineTabelaCriterios(criterios);
  CopiaCriterios(*Q_Criterio_Filtro2, criterios);
  const bool ok = FiltroGlobal2() ? FiltroGlobal2()(*this, *MainTable, criterios)
                                  : ExecutaFiltroGlobal2(*this, *MainTable, criterios);
  if (ok) CopiaCriterios(criterios, *Q_Criterio_Filtro2);
}

void TF_EntryGrid5::B_LocalizaClick(TObject*) {
  DefocusControl();
}

void TF_EntryGrid5::CliqueTitulo(TColumn* Column) {
  OrdenaPorTitulo5(Column, TRegraWhere::SemMarcadorWhere);
}

void TF_EntryGrid5::CliqueTituloCxGrid(TcxGridDBTableView* pGrid, TcxGridDBColumn* Column) {
  if (!pGrid || !Column) return;
  const std::string direcao = Column->SortOrder() == soAscending ? "DESC" : "ASC";
  OrdenaQuery5(pGrid->DataSet(), Column->FieldName, direcao, TRegraWhere::SemMarcadorWhere);
}
