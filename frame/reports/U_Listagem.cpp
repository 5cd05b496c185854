#include "frame/reports/U_Listagem.h"

#include "frame/reports/U_Listagem5.h"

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
  data::TDataSet* dados = nullptr;
  if (pedido.Grid)
    dados = pedido.Grid->DataSet();
  else if (pedido.cxGridTV)
    dados = pedido.cxGridTV->DataSet();
  else if (pedido.cxGridBandTV)
    dados = pedido.cxGridBandTV->DataSet();
  // The listing walks the rows, to size its columns and to print them; the list is left on
  // the row the clerk was on.
  data::TBookmark lugar;
  const bool aberto = dados && dados->Active();
  if (aberto) {
    lugar = dados->GetBookmark();
    dados->DisableControls();
  }
  struct Volta {
    data::TDataSet* dados;
    bool aberto;
    data::TBookmark& lugar;
    ~Volta() {
      if (!aberto) return;
      dados->EnableControls();
      if (dados->BookmarkValid(lugar)) dados->GotoBookmark(lugar);
    }
  } volta{dados, aberto, lugar};
  std::unique_ptr<TF_Relatorio_Default, void (*)(TF_Relatorio_Default*)> listagem(
      nullptr, [](TF_Relatorio_Default* r) { r->Free(); });
  if (pedido.Grid && !pedido.Geracao5) {
    auto* l = Create<TF_Listagem>(Application);
    listagem.reset(l);
    l->CriaRelatorio(pedido.Grid);
  } else {
    auto* l = Create<TF_Listagem5>(Application);
    listagem.reset(l);
    if (pedido.Grid) {
      l->CriaRelatorio(pedido.Grid);
    } else if (pedido.cxGridTV) {
      l->CriaRelatorio(pedido.cxGridTV);
    } else if (pedido.cxGridBandTV) {
      if (auto* banda = dynamic_cast<TcxGridDBBandedTableView*>(pedido.cxGridBandTV))
        l->CriaRelatorio(banda);
      else
        l->CriaRelatorio(pedido.cxGridBandTV);
    }
  }
  listagem->SetTitulo(pedido.Titulo);
  listagem->Preview();
}
