// The item's lots and validity: the tab "Lote Validade" listing the lots of the stored item with
// their converted total, the lots the database generates when the tab is chosen, "Adiciona" by
// product of the material, and the checks each lot passes before it is stored. Every post and
// delete is written at once; a lot that would carry the total above the note's quantity is
// refused before anything is written.
#include <string>

#include "frame/routines/Consulta.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "inbound/item/CamposItemEntrada.h"
#include "inbound/item/TotalLoteItemEntrada.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/rtl/Exceptions.h"

using namespace vcl;
using campositem::Num;
using campositem::Txt;

namespace {

// Grid columns by position.
constexpr int kColunaQtde = 4;
constexpr int kColunaValidade = 5;
constexpr int kColunaLoteFabrica = 6;
constexpr int kColunaGerminacao = 9;

constexpr const char* kMaiorQueNota =
    "Quantidade do Lote não pode ser maior que a Quantidade da Nota !";

// Each change re-checks the lot as it was read: one another clerk changed meanwhile is reported
// and kept as that clerk left it. A lot transferred to the item shows the transfer's quantity.
#define ZELTA_LOTE_COMO_LIDO                                                                   \
  " WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE"                                           \
  "   AND NVL(SEQUENCIAL_PRODUTO, 0) = NVL(:OLD_SEQUENCIAL_PRODUTO, 0)"                       \
  "   AND NVL(DATA_VALIDADE, TO_DATE('30/12/1899', 'DD/MM/YYYY'))"                            \
  "     = NVL(:OLD_DATA_VALIDADE, TO_DATE('30/12/1899', 'DD/MM/YYYY'))"                       \
  "   AND NVL(NUMERO_LOTE_FABRICA, ' ') = NVL(:OLD_NUMERO_LOTE_FABRICA, ' ')"                 \
  "   AND NVL(DOCUMENTO, ' ') = NVL(:OLD_DOCUMENTO, ' ')"                                     \
  "   AND NVL(REFERENCIA, ' ') = NVL(:OLD_REFERENCIA, ' ')"                                   \
  "   AND NVL(REFERENCIA2, ' ') = NVL(:OLD_REFERENCIA2, ' ')"                                 \
  "   AND (NVL(QUANTIDADE, 0) = NVL(:OLD_QUANTIDADE, 0)"                                      \
  "        OR EXISTS (SELECT 1 FROM ZELTA_MAT.LOTE_VALIDADE_TRANSFERENCIA T"                  \
  "                    WHERE T.ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE"                      \
  "                      AND T.SEQUENCIAL_ITEM_ENTRADA = :OLD_SEQUENCIAL_ITEM_ENTRADA"        \
  "                      AND NVL(T.QUANTIDADE, 0) = NVL(:OLD_QUANTIDADE, 0)))"

const char* const kModificaCompleto =
    "UPDATE ZELTA_MAT.LOTE_VALIDADE SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO,"
    " QUANTIDADE = :QUANTIDADE, DATA_VALIDADE = :DATA_VALIDADE,"
    " NUMERO_LOTE_FABRICA = :NUMERO_LOTE_FABRICA, DOCUMENTO = :DOCUMENTO,"
    " REFERENCIA = :REFERENCIA, REFERENCIA2 = :REFERENCIA2" ZELTA_LOTE_COMO_LIDO;
// A note of origin "R" only dates its lots.
const char* const kModificaValidade =
    "UPDATE ZELTA_MAT.LOTE_VALIDADE SET DATA_VALIDADE = :DATA_VALIDADE" ZELTA_LOTE_COMO_LIDO;
#undef ZELTA_LOTE_COMO_LIDO

constexpr const char* kLoteAlterado =
    "O lote foi alterado ou excluído por outro usuário. Os lotes foram lidos novamente; confira "
    "e digite outra vez.";

bool Editando(data::TDataSet& d) {
  return d.State() == data::dsEdit || d.State() == data::dsInsert;
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::MontaLoteValidade() {
  TTabSheet* t = TabLoteValidade;
  b_AdicionaLote = controles::Botao(this, t, "b_AdicionaLote", "Adiciona", 8, 4, 90);
  b_ModificaLote = controles::Botao(this, t, "b_ModificaLote", "Modifica", 104, 4, 90);
  b_ExcluiLote = controles::Botao(this, t, "b_ExcluiLote", "Exclui   ", 200, 4, 90);
  Panel4 = new TPanel(this);
  Panel4->SetName("Panel4");
  Panel4->SetParent(t);
  Panel4->SetBounds(600, 4, 396, 26);
  Panel4->SetCaption("");
  controles::Rotulo(this, Panel4, "Total do Lote", 8, 5, 100);
  txtTotalLote = controles::Ligado<TDBText>(this, Panel4, "txtTotalLote", DS_TotalLote,
                                            "QUANTIDADE", 112, 5, 140, 17);
  txtTotalLote->SetAlignment(taRightJustify);
  controles::Ligado<TDBText>(this, Panel4, "txtUnidadeLote", DS_Item, "CODIGO_UNIDADE_MEDIDA", 260,
                             5, 60, 17);
  DBGrid2 = new TDBGrid(this);
  DBGrid2->SetName("DBGrid2");
  DBGrid2->SetParent(t);
  DBGrid2->SetBounds(4, 34, 992, 152);
  DBGrid2->SetDataSource(DS_LoteValidade);
  struct {
    const char* campo;
    const char* titulo;
    int largura;
    bool editavel;
  } const colunas[] = {{"ID_LOTE_VALIDADE", "Nº Lote", 60, false},
                       {"CODIGO_PRODUTO", "Código", 70, false},
                       {"DESCRICAO", "Produto", 250, false},
                       {"DESCRICAO_UNIDADE_MEDIDA", "Unidade", 80, true},
                       {"QUANTIDADE", "Qtde", 84, true},
                       {"DATA_VALIDADE", "Validade", 84, true},
                       {"NUMERO_LOTE_FABRICA", "N° Lote Fábrica", 110, true},
                       {"DOCUMENTO", "At./Cert.", 80, true},
                       {"REFERENCIA", "Pureza", 70, true},
                       {"REFERENCIA2", "Germinação", 84, true}};
  for (const auto& c : colunas)
    DBGrid2->AddColumn(c.campo, c.titulo, c.largura)->ReadOnly = !c.editavel;
  DBGrid2->OnColEnter = [this](TObject*) {
    const int anterior = colunaLote_;
    colunaLote_ = DBGrid2->SelectedIndex();
    if (movendoColunaLote_ || anterior == colunaLote_ || DBGrid2ColExit(anterior)) return;
    // The move is refused: back onto the column left.
    movendoColunaLote_ = true;
    DBGrid2->SetSelectedIndex(anterior);
    movendoColunaLote_ = false;
    colunaLote_ = anterior;
  };
  PopupLote = new TPopupMenu(this);
  PopupLote->SetName("PopupLote");
  NewItem(this, PopupLote->Items(), "Adiciona2", "Adiciona", 0, [this](TObject*) {
    if (b_AdicionaLote->Enabled()) b_AdicionaLote->Click();
  });
  NewItem(this, PopupLote->Items(), "Exclui2", "Exclui", 0, [this](TObject*) {
    if (b_ExcluiLote->Enabled()) b_ExcluiLote->Click();
  });
  DBGrid2->SetPopupMenu(PopupLote);
  b_AdicionaLote->OnClick = [this](TObject* s) { b_AdicionaLoteClick(s); };
  b_ModificaLote->OnClick = [this](TObject* s) { b_ModificaLoteClick(s); };
  b_ExcluiLote->OnClick = [this](TObject* s) { b_ExcluiLoteClick(s); };

  // The item's own lots and those transferred to it, with the transfer's quantity.
  Q_LoteValidade->SetSQLText(
      "SELECT LV.ID_LOTE_VALIDADE, LV.SEQUENCIAL_ITEM_ENTRADA, LV.SEQUENCIAL_PRODUTO,"
      " LV.QUANTIDADE, LV.DATA_VALIDADE, LV.NUMERO_LOTE_FABRICA, LV.DOCUMENTO, LV.REFERENCIA,"
      " LV.REFERENCIA2, LV.ID_ITEM_COMPRA, LV.ID_DEVOLUCAO_CLIENTE_ITEM, LV.ETIQUETA_IMPRESSA,"
      " P.CODIGO_PRODUTO, P.DESCRICAO, U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA"
      "  FROM ZELTA_MAT.LOTE_VALIDADE LV"
      "  LEFT JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = LV.SEQUENCIAL_PRODUTO"
      "  LEFT JOIN ZELTA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA"
      " WHERE LV.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA"
      "   AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.LOTE_VALIDADE_TRANSFERENCIA T"
      "                    WHERE T.ID_LOTE_VALIDADE = LV.ID_LOTE_VALIDADE"
      "                      AND T.SEQUENCIAL_ITEM_ENTRADA = LV.SEQUENCIAL_ITEM_ENTRADA)"
      " UNION ALL "
      "SELECT LV.ID_LOTE_VALIDADE, NVL(LV.SEQUENCIAL_ITEM_ENTRADA, T.SEQUENCIAL_ITEM_ENTRADA),"
      " LV.SEQUENCIAL_PRODUTO, T.QUANTIDADE, LV.DATA_VALIDADE, LV.NUMERO_LOTE_FABRICA,"
      " LV.DOCUMENTO, LV.REFERENCIA, LV.REFERENCIA2, LV.ID_ITEM_COMPRA,"
      " LV.ID_DEVOLUCAO_CLIENTE_ITEM, LV.ETIQUETA_IMPRESSA, P.CODIGO_PRODUTO, P.DESCRICAO,"
      " U.DESCRICAO"
      "  FROM ZELTA_MAT.LOTE_VALIDADE_TRANSFERENCIA T"
      "  JOIN ZELTA_MAT.LOTE_VALIDADE LV ON LV.ID_LOTE_VALIDADE = T.ID_LOTE_VALIDADE"
      "  LEFT JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = LV.SEQUENCIAL_PRODUTO"
      "  LEFT JOIN ZELTA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA"
      " WHERE T.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA"
      " ORDER BY 1");
  Q_LoteValidade->SetCachedUpdates(true);
  Upd_LoteValidade = std::make_unique<data::TUpdateSQL>();
  rtl::TStringList ins, del;
  ins.SetText(
      "INSERT INTO ZELTA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA,"
      " SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_VALIDADE, NUMERO_LOTE_FABRICA, DOCUMENTO,"
      " REFERENCIA, REFERENCIA2) VALUES (:ID_LOTE_VALIDADE, :SEQUENCIAL_ITEM_ENTRADA,"
      " :SEQUENCIAL_PRODUTO, :QUANTIDADE, :DATA_VALIDADE, :NUMERO_LOTE_FABRICA, :DOCUMENTO,"
      " :REFERENCIA, :REFERENCIA2)");
  del.SetText("DELETE FROM ZELTA_MAT.LOTE_VALIDADE WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE");
  Upd_LoteValidade->SetInsertSQL(ins);
  Upd_LoteValidade->SetDeleteSQL(del);
  Upd_LoteValidade->SetModifyNoRowMessage(kLoteAlterado);
  Upd_LoteValidade->SetDeleteNoRowMessage(
      "O lote foi excluído por outro usuário. Feche e abra o item novamente.");
  Q_LoteValidade->SetUpdateObject(Upd_LoteValidade.get());
  auto formatos = [](data::TDataSet& d) {
    if (data::TField* f = d.FindField("DATA_VALIDADE")) f->SetEditMask("!99/99/0000;1;_");
    if (data::TField* f = d.FindField("QUANTIDADE")) f->SetDisplayFormat("###,###,##0.000");
  };
  Q_LoteValidade->AfterOpen = formatos;
  Q_LoteValidade->AfterInsert = formatos;
  // Only "Adiciona" and the tab-change save of a new item allow a new lot.
  Q_LoteValidade->BeforeInsert = [](data::TDataSet& d) {
    if (d.Tag == 0) rtl::Abort();
  };
  Q_LoteValidade->BeforePost = [this](data::TDataSet& d) {
    auto recusa = [this](const char* mensagem, int coluna) {
      MessageDlg(mensagem, mtError, {mbOK});
      if (coluna >= 0) {
        movendoColunaLote_ = true;
        DBGrid2->SetSelectedIndex(coluna);
        movendoColunaLote_ = false;
        colunaLote_ = DBGrid2->SelectedIndex();
      }
      rtl::Abort();
    };
    if (!ClickAdiciona_) {
      if (Num(d.FieldByName("QUANTIDADE")->Value()) == 0)
        recusa("Quantidade do Lote não pode ser zero! ", kColunaQtde);
      if (d.FieldByName("DATA_VALIDADE")->IsNull())
        recusa("Data de Validade não pode ser nula! ", kColunaValidade);
      if (Txt(d.FieldByName("NUMERO_LOTE_FABRICA")->Value()).empty())
        recusa("Número do Lote não pode ser nulo! ", kColunaLoteFabrica);
      // By the server's clock: a lot expiring at today's midnight is already out.
      if (DataServidor() >= d.FieldByName("DATA_VALIDADE")->AsDateTime())
        recusa("Data de Validade tem que ser maior que a Data Atual !", kColunaValidade);
    }
    if (d.FieldByName("SEQUENCIAL_ITEM_ENTRADA")->IsNull())
      recusa("Sequencial Item Entrada não pode ser nulo !", -1);
    // Refused before it is written: the other lots and this one, in the stock unit.
    const double total =
        TotalLoteItemEntrada(Banco(), d.FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value(),
                             d.FieldByName("ID_LOTE_VALIDADE")->Value()) +
        QuantidadeConvertidaProduto(Banco(), d.FieldByName("SEQUENCIAL_PRODUTO")->Value(),
                                    d.FieldByName("QUANTIDADE")->Value());
    if (total - NumItem("QUANTIDADE_UND") > 1e-9) recusa(kMaiorQueNota, kColunaQtde);
  };
  Q_LoteValidade->AfterPost = [this](data::TDataSet& d) {
    if (d.FieldByName("CODIGO_PRODUTO")->IsNull()) {
      d.Delete();
      rtl::Abort();
    }
    try {
      data::EmPasso(Banco(), [this] { Q_LoteValidade->ApplyUpdates(); });
    } catch (const data::EDatabaseError& e) {
      // Nothing of this post was written: the clerk sees the lots as they are stored now.
      Q_LoteValidade->CancelUpdates();
      AbreLotes();
      AbreTotalLote();
      MessageDlg(e.what(), mtError, {mbOK});
      rtl::Abort();
    }
    Q_LoteValidade->CommitUpdates();
    AbreTotalLote();
  };
  Q_LoteValidade->AfterDelete = [this](data::TDataSet&) {
    data::EmPasso(Banco(), [this] { Q_LoteValidade->ApplyUpdates(); });
    Q_LoteValidade->CommitUpdates();
    AbreTotalLote();
  };

  Q_TotalLote->SetSQLText(kSqlTotalLoteItemEntrada);
  // The whole total: no lot left out.
  Q_TotalLote->ParamByName("ID_LOTE_VALIDADE")->SetDataType(data::ftFloat);
  Q_TotalLote->ParamByName("ID_LOTE_VALIDADE")->Clear();
  Q_TotalLote->AfterOpen = [](data::TDataSet& d) {
    d.FieldByName("QUANTIDADE")->SetDisplayFormat("###,###,##0.000");
  };
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AbreLotes() {
  Q_LoteValidade->Close();
  Q_LoteValidade->ParamByName("SEQUENCIAL_ITEM_ENTRADA")
      ->SetValue(Item().FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value());
  Q_LoteValidade->Open();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AbreTotalLote() {
  Q_TotalLote->Close();
  Q_TotalLote->ParamByName("SEQUENCIAL_ITEM_ENTRADA")
      ->SetValue(Item().FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value());
  Q_TotalLote->Open();
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::NotaComLotes(bool aguardandoAnalise) {
  const char letra = LetraSituacao();
  return TxtItem("UTILIZA_LOTE_VALIDADE") == "S" &&
         Num(Nota().FieldByName("TRANSFERENCIA")->Value()) == 0 && letra != 'C' && letra != 'R' &&
         (!aguardandoAnalise || letra != 'O');
}

void TF_Nota_Entrada_Detalhe_Item_Novo::MostraLoteValidade() {
  TabLoteValidade->SetTabVisible(NotaComLotes(true));
  AbreLotes();
  AbreTotalLote();
  ClickAdiciona_ = false;
  colunaLote_ = DBGrid2->SelectedIndex();
  const bool remessa = Txt(Nota().FieldByName("ORIGEM")->Value()) == "R";
  b_AdicionaLote->SetEnabled(!remessa);
  b_ModificaLote->SetEnabled(true);
  b_ExcluiLote->SetEnabled(!remessa);
  for (int i = 0; i < DBGrid2->ColumnCount(); ++i) {
    TColumn* c = DBGrid2->Columns(i);
    c->ReadOnly = remessa ? i != kColunaValidade
                          : c->FieldName == "ID_LOTE_VALIDADE" ||
                                c->FieldName == "CODIGO_PRODUTO" || c->FieldName == "DESCRICAO";
  }
  rtl::TStringList mod;
  mod.SetText(remessa ? kModificaValidade : kModificaCompleto);
  Upd_LoteValidade->SetModifySQL(mod);
  // The only lower tab of a stored item is the one the clerk sees: it is chosen by the show.
  if (TabLoteValidade->TabVisible() && !TabSheet2->TabVisible() &&
      PageControl1->ActivePage() == TabLoteValidade && Item().State() != data::dsInsert)
    AtivaLoteValidade();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AtivaLoteValidade() {
  // A note only looked at keeps its lots as they are.
  const char letra = LetraSituacao();
  if (!NotaComLotes(false) || letra == 'F' || letra == 'O') return;
  DBGrid2->SetEnabled(true);
  if (Txt(Nota().FieldByName("ORIGEM")->Value()) != "R")
    for (TButton* b : {b_AdicionaLote, b_ModificaLote, b_ExcluiLote}) b->SetEnabled(true);
  AbreLotes();
  if (Q_LoteValidade->IsEmpty()) {
    data::TDatabase& db = Banco();
    data::EmPasso(db, [&] {
      data::TQuery b(&db);
      b.SetSQLText(
          "BEGIN ZELTA_MAT.pkg_lote_validade.gera_lote_validade(:sequencial_item,"
          " :codigo_material); END;");
      b.ParamByName("sequencial_item")->SetAsFloat(NumItem("SEQUENCIAL_ITEM_ENTRADA"));
      b.ParamByName("codigo_material")->SetAsFloat(NumItem("CODIGO_MATERIAL"));
      b.ExecSQL();
    });
  }
  AbreLotes();
  AbreTotalLote();
  if (!Q_LoteValidade->IsEmpty()) {
    if (DBGrid2->CanFocus()) DBGrid2->SetFocus();
    movendoColunaLote_ = true;
    DBGrid2->SetSelectedIndex(0);
    movendoColunaLote_ = false;
    colunaLote_ = 0;
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_AdicionaLoteClick(TObject*) {
  if (!b_AdicionaLote->Enabled()) return;
  ClickAdiciona_ = true;
  if (!ItemEditando()) return;
  data::TQuery& item = Item();
  Grava();
  if (item.State() == data::dsBrowse) item.Edit();
  Q_LoteValidade->Tag = 1;
  AbreLotes();

  const rtl::Variant material = item.FieldByName("CODIGO_MATERIAL")->Value();
  // A material sold in its own unit by the piece lists only its other products.
  const double pares = Num(ValorConsulta(
      "SELECT COUNT(*) FROM ZELTA_MAT.MATERIAL M"
      "  JOIN ZELTA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL"
      "  JOIN ZELTA_VEN.PRODUTO U ON U.CODIGO_MATERIAL = M.CODIGO_MATERIAL"
      "   AND U.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA AND U.QUANTIDADE_CAIXA = 1"
      " WHERE M.CODIGO_MATERIAL = :MATERIAL",
      {{"MATERIAL", material}}));
  auto* pesquisa = vcl::Create<TF_PesquisaGlobal>(this);
  struct Libera {
    TF_PesquisaGlobal* p;
    ~Libera() { p->Free(); }
  } libera{pesquisa};
  pesquisa->Query->SetSQLText(
      pares <= 1 ? "SELECT P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\","
                   " U.DESCRICAO \"Unidade Medida\""
                   "  FROM ZELTA_VEN.PRODUTO P"
                   "  LEFT JOIN ZELTA_MAT.UNIDADE_MEDIDA U"
                   "    ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA"
                   " WHERE P.CODIGO_MATERIAL = :MATERIAL AND P.DESCRICAO LIKE :WordSearch"
                   " ORDER BY P.DESCRICAO"
                 : "SELECT P.CODIGO_PRODUTO \"Codigo\", P.DESCRICAO \"Descrição\","
                   " U.DESCRICAO \"Unidade Medida\""
                   "  FROM ZELTA_VEN.PRODUTO P"
                   "  JOIN ZELTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"
                   "  LEFT JOIN ZELTA_MAT.UNIDADE_MEDIDA U"
                   "    ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA"
                   " WHERE P.CODIGO_MATERIAL = :MATERIAL AND P.DESCRICAO LIKE :WordSearch"
                   "   AND P.CODIGO_UNIDADE_MEDIDA <> M.CODIGO_UNIDADE_MEDIDA"
                   " ORDER BY P.DESCRICAO");
  pesquisa->Query->ParamByName("MATERIAL")->SetValue(material);
  pesquisa->ResultField = 1;
  pesquisa->WordSearch = true;
  const rtl::Variant codigo = pesquisa->Open();
  if (!codigo.IsNull()) {
    data::TQuery produto(&Banco());
    produto.SetSQLText(
        "SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,"
        " U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA"
        "  FROM ZELTA_VEN.PRODUTO P"
        "  LEFT JOIN ZELTA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = "
        "P.CODIGO_UNIDADE_MEDIDA"
        " WHERE P.CODIGO_PRODUTO = :CODIGO AND P.CODIGO_MATERIAL = :MATERIAL");
    produto.ParamByName("CODIGO")->SetValue(codigo);
    produto.ParamByName("MATERIAL")->SetValue(material);
    produto.Open();
    if (!produto.IsEmpty()) {
      const rtl::Variant sequencial = produto.FieldByName("SEQUENCIAL_PRODUTO")->Value();
      const auto id = static_cast<double>(ProximoSequencial("ZELTA_MAT.SQ_LOTE_VALIDADE"));
      data::TQuery& l = *Q_LoteValidade;
      l.Last();
      l.Append();
      l.FieldByName("SEQUENCIAL_ITEM_ENTRADA")
          ->SetValue(item.FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value());
      l.FieldByName("ID_LOTE_VALIDADE")->SetValue(id);
      l.FieldByName("SEQUENCIAL_PRODUTO")->SetValue(sequencial);
      for (const char* c : {"CODIGO_PRODUTO", "DESCRICAO", "DESCRICAO_UNIDADE_MEDIDA"})
        l.FieldByName(c)->SetValue(produto.FieldByName(c)->Value());
      l.FieldByName("QUANTIDADE")->SetValue(0.0);
      l.Post();
      AbreLotes();
      (void)l.Locate("SEQUENCIAL_PRODUTO", sequencial);
      l.Last();
      if (DBGrid2->CanFocus()) DBGrid2->SetFocus();
    }
  }
  if (!Q_LoteValidade->IsEmpty()) {
    if (DBGrid2->CanFocus()) DBGrid2->SetFocus();
    movendoColunaLote_ = true;
    DBGrid2->SetSelectedIndex(kColunaQtde);
    movendoColunaLote_ = false;
    colunaLote_ = kColunaQtde;
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_ModificaLoteClick(TObject*) {
  if (!b_ModificaLote->Enabled()) return;
  ClickAdiciona_ = false;
  if (Q_LoteValidade->Active() && !Q_LoteValidade->IsEmpty() && !Editando(*Q_LoteValidade))
    Q_LoteValidade->Edit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_ExcluiLoteClick(TObject*) {
  if (!b_ExcluiLote->Enabled() || !Q_LoteValidade->Active() || Q_LoteValidade->IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  if (Q_LoteValidade->State() == data::dsInsert) {
    Q_LoteValidade->Cancel();
    return;
  }
  if (Q_LoteValidade->State() == data::dsEdit) Q_LoteValidade->Cancel();
  Q_LoteValidade->Delete();
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::DBGrid2ColExit(int coluna) {
  data::TQuery& l = *Q_LoteValidade;
  if (!l.Active() || l.IsEmpty()) return false;
  try {
    if (coluna == kColunaLoteFabrica || coluna == kColunaGerminacao) {
      if (l.FieldByName("CODIGO_PRODUTO")->IsNull()) {
        if (l.State() == data::dsInsert)
          l.Cancel();
        else
          l.Delete();
        return false;
      }
      if (Editando(l)) l.Post();
    } else if ((coluna == kColunaQtde || coluna == kColunaValidade) && l.State() == data::dsEdit) {
      if (!l.FieldByName("DATA_VALIDADE")->IsNull() && !l.FieldByName("QUANTIDADE")->IsNull() &&
          !Txt(l.FieldByName("NUMERO_LOTE_FABRICA")->Value()).empty())
        l.Post();
    }
  } catch (const rtl::EAbort&) {
    // The post was refused and the clerk told why; the grid stays where the check put it.
    return true;
  }
  return true;
}
