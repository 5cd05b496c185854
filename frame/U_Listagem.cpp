#include "frame/U_Listagem.h"

#include "frame/U_Listagem5.h"

using namespace vcl;

print::TAlinhamento AlinhamentoRelatorio(TAlignment alinhamento) {
  switch (alinhamento) {
    case taRightJustify:
      return print::TAlinhamento::Direita;
    case taCenter:
      return print::TAlinhamento::Centro;
    default:
      return print::TAlinhamento::Esquerda;
  }
}

TF_Listagem::TF_Listagem(TComponent* AOwner) : TF_Relatorio_Default(AOwner) {
  SetName("F_Listagem");
}

void TF_Listagem::CriaRelatorio(TDBGrid* Grid) {
  data::TDataSet* dados = Grid ? Grid->DataSet() : nullptr;
  if (!dados) return;
  std::vector<print::TListagemColuna> colunas;
  for (int i = 0; i < Grid->VisibleColumnCount(); ++i) {
    TColumn* c = Grid->VisibleColumn(i);
    colunas.push_back({c->TitleCaption(), c->FieldName, c->Width,
                       AlinhamentoRelatorio(c->TitleAlignment),
                       AlinhamentoRelatorio(c->Alignment)});
  }
  pipeline_ = std::make_unique<print::TDataSetPipeline>(*dados);
  QuickRep.CriaRelatorio(colunas, pipeline_.get());
}

void ImprimeListagemGrade(const TPedidoListagem& pedido) {
  std::unique_ptr<TF_Relatorio_Default, void (*)(TF_Relatorio_Default*)> listagem(
      nullptr, [](TF_Relatorio_Default* r) { r->Free(); });
  data::TDataSet* dados = nullptr;
  if (pedido.Grid && !pedido.Geracao5) {
    auto* l = Create<TF_Listagem>(Application);
    listagem.reset(l);
    l->CriaRelatorio(pedido.Grid);
    dados = pedido.Grid->DataSet();
  } else {
    auto* l = Create<TF_Listagem5>(Application);
    listagem.reset(l);
    if (pedido.Grid) {
      l->CriaRelatorio(pedido.Grid);
      dados = pedido.Grid->DataSet();
    } else if (pedido.cxGridTV) {
      l->CriaRelatorio(pedido.cxGridTV);
      dados = pedido.cxGridTV->DataSet();
    } else if (pedido.cxGridBandTV) {
      if (auto* banda = dynamic_cast<TcxGridDBBandedTableView*>(pedido.cxGridBandTV))
        l->CriaRelatorio(banda);
      else
        l->CriaRelatorio(pedido.cxGridBandTV);
      dados = pedido.cxGridBandTV->DataSet();
    }
  }
  listagem->SetTitulo(pedido.Titulo);
  // The listing walks the rows; the list is left on the row the clerk was on.
  data::TBookmark lugar;
  if (dados && dados->Active()) {
    lugar = dados->GetBookmark();
    dados->DisableControls();
  }
  try {
    listagem->Preview();
  } catch (...) {
    if (dados && dados->Active()) {
      dados->EnableControls();
      if (dados->BookmarkValid(lugar)) dados->GotoBookmark(lugar);
    }
    throw;
  }
  if (dados && dados->Active()) {
    dados->EnableControls();
    if (dados->BookmarkValid(lugar)) dados->GotoBookmark(lugar);
  }
}
