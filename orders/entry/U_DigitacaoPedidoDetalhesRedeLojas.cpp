#include "orders/entry/U_DigitacaoPedidoDetalhesRedeLojas.h"

#include "frame/forms/C_Global_Form.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "orders/entry/CabecalhoPedido.h"
#include "orders/entry/DistribuicaoRede.h"
#include "platform/rtl/Exceptions.h"

using namespace vcl;
using cabecalho::Num;
using cabecalho::Txt;

namespace {

constexpr const char* kBloqueado = "ATENÇÃO! O Cliente está Bloqueado. Por favor verifique.";
constexpr const char* kLimiteLojas =
    "ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por favor verifique.";
// The selected row, as the chain's list draws it.
constexpr TColor kAzulSelecao = static_cast<TColor>(6956042);

// The stores of the chain of the order's client, each with its slot in the order when it has
// one; the latest block row of each store (the highest key on its latest date) decides.
std::string SqlRedesLojas() {
  const std::string colunas = distribuicao::SqlLocalizaColuna();
  const char* historico = "ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE";
  return "SELECT X.*, CASE WHEN X.SITUACAO_CLIENTE = 'B' THEN 'Bloqueado' ELSE 'Desbloqueado' END"
         " DESCRICAO_SIT_CLIENTE FROM (\n"
         "SELECT CASE WHEN L.COLUNA IS NULL THEN 0 ELSE 1 END SELECIONADO,\n"
         " CASE WHEN L.COLUNA IS NULL THEN 0 ELSE 1 END OLD_SELECAO,\n"
         " (SELECT COUNT(*) FROM (" +
         colunas +
         ") Q) QTDE_ADICIONADA,\n"
         " L.COLUNA, C.CODIGO_CLIENTE, C.CGC, C.NOME_FANTAZIA, C.RAZAO_SOCIAL,\n"
         " NVL((SELECT H.TIPO FROM " +
         historico +
         " H WHERE H.ID_HISTORICO_BLOQUEIO ="
         " (SELECT MAX(H2.ID_HISTORICO_BLOQUEIO) FROM " +
         historico +
         " H2"
         " WHERE H2.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND H2.DATA = (SELECT MAX(H3.DATA) FROM " +
         historico +
         " H3 WHERE H3.CODIGO_CLIENTE = C.CODIGO_CLIENTE))), 'D') SITUACAO_CLIENTE\n"
         " FROM ZELTA_FIN.CLIENTE C\n"
         " LEFT JOIN (" +
         colunas +
         ") L ON L.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
         " WHERE C.CGC_MATRIZ = (SELECT NVL(M.CGC_MATRIZ, M.CGC) FROM ZELTA_FIN.CLIENTE M"
         " JOIN ZELTA_VEN.PEDIDO P ON P.CODIGO_CLIENTE = M.CODIGO_CLIENTE"
         " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)\n"
         ") X ORDER BY CASE WHEN X.COLUNA IS NULL THEN 1 ELSE 0 END, X.COLUNA, X.RAZAO_SOCIAL,"
         " X.CODIGO_CLIENTE";
}

}  // namespace

TF_DigitacaoPedidoDetalhesRedeLojas::TF_DigitacaoPedidoDetalhesRedeLojas(TComponent* AOwner)
    : TF_Single_Form5(AOwner) {
  SetName("F_DigitacaoPedidoDetalhesRedeLojas");
  SetCaption("Redes Lojas");
  SetBounds(0, 0, 820, 460);
  ToolButton1 = NovoSeparadorFerramenta(this, ToolBar1, "ToolButton1");
  B_Adicionar = NovoBotaoFerramenta(this, ToolBar1, "B_Adicionar", "&Confirmar",
                                    "Adicionar Lojas Selecionadas");
  B_Adicionar->OnClick = [this](TObject* s) { B_AdicionarClick(s); };

  Q_RedesLojas = Own<data::TQuery>(this, "Q_RedesLojas", "TQuery", &Database1());
  Q_RedesLojas->SetSQLText(SqlRedesLojas());
  // The ticks live in the list only: "&Confirmar" writes what they mean, the list nothing.
  Q_RedesLojas->SetCachedUpdates(true);
  atualiza_ = std::make_unique<data::TUpdateSQL>();
  atualiza_->ModifySQL().SetText("-- the ticks stay in the list");
  atualiza_->InsertSQL().SetText("-- the ticks stay in the list");
  atualiza_->DeleteSQL().SetText("-- the ticks stay in the list");
  Q_RedesLojas->SetUpdateObject(atualiza_.get());
  Q_RedesLojas->BeforeInsert = [](data::TDataSet&) { rtl::Abort(); };
  Q_RedesLojas->BeforeDelete = [](data::TDataSet&) { rtl::Abort(); };
  DS_RedesLojas = Own<data::TDataSource>(this, "DS_RedesLojas", "TDataSource");
  DS_RedesLojas->SetDataSet(Q_RedesLojas);

  cxGridRedesLojas = new TcxGrid(this);
  cxGridRedesLojas->SetName("cxGridRedesLojas");
  cxGridRedesLojas->SetParent(this);
  cxGridRedesLojas->SetAlign(alClient);
  auto* v = new TcxGridDBTableView(this);
  cxGridRedesLojasDBTV = v;
  v->SetName("cxGridRedesLojasDBTV");
  v->SetDataSource(DS_RedesLojas);
  v->KeyFieldNames = "CODIGO_CLIENTE";
  TcxGridDBColumn* marca = v->CreateColumn();
  marca->SetName("cxGridRedesLojasDBTVSELECIONADO");
  marca->FieldName = "SELECIONADO";
  marca->Caption = " ";
  marca->Width = 30;
  marca->CheckBox = true;
  controles::Coluna(v, "CODIGO_CLIENTE", "Código", 70)->Alignment = taRightJustify;
  controles::Coluna(v, "CGC", "CNPJ", 120);
  controles::Coluna(v, "NOME_FANTAZIA", "Fantasia", 200);
  controles::Coluna(v, "RAZAO_SOCIAL", "Razão Social", 260);
  controles::Coluna(v, "DESCRICAO_SIT_CLIENTE", "Situação", 100);
  v->OnEditValueChanged = [this, marca](TcxGridDBTableView*, TcxGridDBColumn* c) {
    if (c == marca) cxGridRedesLojasDBTVSELECIONADOPropertiesChange(c);
  };
  v->OnCustomDrawCell = [this](TcxGridDBTableView*, TcxGridDBColumn* c, bool selecionada,
                               TCellStyle& estilo) {
    cxGridRedesLojasDBTVCustomDrawCell(c, selecionada, estilo);
  };
  cxGridRedesLojas->SetActiveView(v);
}

TF_DigitacaoPedidoDetalhesRedeLojas::~TF_DigitacaoPedidoDetalhesRedeLojas() = default;

void TF_DigitacaoPedidoDetalhesRedeLojas::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  // Left to right: the separator, "&Confirmar", "&Sair".
  int x = 0;
  for (TControl* c : {static_cast<TControl*>(ToolButton1), static_cast<TControl*>(B_Adicionar),
                      static_cast<TControl*>(B_Sair)}) {
    c->SetLeft(x);
    x += c->Width();
  }
  Q_RedesLojas->Close();
  Q_RedesLojas->ParamByName("SEQUENCIAL_PEDIDO")->SetValue(SequencialPedido);
  Q_RedesLojas->Open();
  qtdeAdicionada = static_cast<int>(Num(Q_RedesLojas, "QTDE_ADICIONADA"));
}

void TF_DigitacaoPedidoDetalhesRedeLojas::cxGridRedesLojasDBTVSELECIONADOPropertiesChange(
    TObject*) {
  data::TQuery* q = Q_RedesLojas;
  const double marcado = Num(q, "SELECIONADO");
  if (marcado != 1) {
    if (marcado == 0) --qtdeAdicionada;
    return;
  }
  const char* recusa = nullptr;
  if (Txt(q, "SITUACAO_CLIENTE") == "B")
    recusa = kBloqueado;
  else if (qtdeAdicionada + 1 > distribuicao::kLojas)
    recusa = kLimiteLojas;
  if (!recusa) {
    ++qtdeAdicionada;
    return;
  }
  MessageDlg(recusa, mtError, {mbOK});
  q->Edit();
  q->FieldByName("SELECIONADO")->SetAsInteger(0);
  q->Post();
}

void TF_DigitacaoPedidoDetalhesRedeLojas::B_AdicionarClick(TObject*) {
  GravaLojasDistribuicao();
  SetModalResult(mrOk);
}

void TF_DigitacaoPedidoDetalhesRedeLojas::GravaLojasDistribuicao() {
  data::TDatabase& db = Database1();
  const rtl::Variant pedido = SequencialPedido;
  data::TQuery* q = Q_RedesLojas;
  if (qtdeAdicionada <= 0) {
    data::EmPasso(db, [&] { distribuicao::ExcluiLinhas(pedido); });
    return;
  }
  data::EmPasso(db, [&] { distribuicao::CriaLinhasFaltantes(pedido); });
  if (q->Editing()) q->Post();
  // The slots of unticked stores are freed before the new ones take the first free slots.
  std::vector<int> registros = cxGridRedesLojasDBTV->VisibleRecords();
  for (bool liberando : {true, false}) {
    for (int r : registros) {
      q->SetRecNo(r + 1);
      const double antes = Num(q, "OLD_SELECAO"), agora = Num(q, "SELECIONADO");
      const rtl::Variant cliente = q->FieldByName("CODIGO_CLIENTE")->Value();
      if (liberando && antes == 1 && agora == 0) {
        data::EmPasso(db, [&] { distribuicao::RemoveLoja(pedido, cliente); });
      } else if (!liberando && antes == 0 && agora == 1) {
        // Each store is a step of its own: a failure keeps the stores written before it.
        data::EmPasso(db, [&] {
          if (distribuicao::AdicionaLoja(pedido, cliente) == 0) {
            MessageDlg(kLimiteLojas, mtError, {mbOK});
            rtl::Abort();
          }
        });
      }
    }
  }
}

void TF_DigitacaoPedidoDetalhesRedeLojas::cxGridRedesLojasDBTVCustomDrawCell(TcxGridDBColumn*,
                                                                             bool Selected,
                                                                             TCellStyle& Style) {
  Style.FontColor = Txt(Q_RedesLojas, "SITUACAO_CLIENTE") == "B" ? clRed : clBlack;
  if (Selected) {
    Style.Color = kAzulSelecao;
    Style.FontColor = clWhite;
  }
}
