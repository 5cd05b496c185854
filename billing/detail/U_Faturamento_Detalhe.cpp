#include "billing/detail/U_Faturamento_Detalhe.h"

#include "billing/detail/GradeConsulta.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

const char* const kSqlPedidosRomaneioFaturamento =
    "SELECT P.SEQUENCIAL_ROMANEIO, P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO, P.ORDEM_CARREGAMENTO,\n"
    "       P.DATA_EMISSAO, P.DATA_CHEGADA, P.CODIGO_CLIENTE,\n"
    "       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, P.CODIGO_REPRESENTANTE,\n"
    "       RP.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE, P.SITUACAO, P.EXPEDIDO,\n"
    "       DECODE(P.SITUACAO, 'A', 'ABERTO', 'E', 'EXPEDIDO', 'F', 'FATURADO',\n"
    "              'C', 'CANCELADO', NULL) SITUACAO_PEDIDO\n"
    "  FROM ZELTA_VEN.PEDIDO P\n"
    "  JOIN ZELTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
    "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    "  LEFT JOIN ZELTA_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
    " WHERE NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO\n"
    " ORDER BY P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_ROMANEIO, P.SEQUENCIAL_PEDIDO";

namespace {

constexpr TColunaGrade kColunas[] = {
    {"SEQUENCIAL_ROMANEIO", "Romaneio", 75},
    {"NUMERO_PEDIDO", "Número Pedido", 115},
    {"ORDEM_CARREGAMENTO", "Sequência", 80},
    {"DATA_EMISSAO", "Data Emissão", 100},
    {"DATA_CHEGADA", "Data Chegada", 100},
    {"CODIGO_CLIENTE", "Cliente", 60},
    {"RAZAO_SOCIAL_CLIENTE", "Razão Social", 230},
    {"CODIGO_REPRESENTANTE", "Agente", 60},
    {"RAZAO_SOCIAL_REPRESENTANTE", "Razão Social", 180},
    {"SITUACAO_PEDIDO", "Situação", 100},
};

}  // namespace

TF_Faturamento_Detalhe::TF_Faturamento_Detalhe(TComponent* AOwner) : TF_Single_Form(AOwner) {
  SetName("F_Faturamento_Detalhe");
  SetCaption("Detalhe do Romaneio");
  SetClientWidth(1120);
  SetClientHeight(420);

  b_volta_expedicao = NovoBotaoFerramenta(this, ToolBar1, "b_volta_expedicao",
                                          "&Voltar para Expedição", "Continuar Expedição");
  b_volta_expedicao->SetLeft(B_Sair->Left());
  B_Sair->SetLeft(b_volta_expedicao->Left() + b_volta_expedicao->Width());
  b_volta_expedicao->SetVisible(false);
  b_volta_expedicao->OnClick = [this](TObject* s) { b_volta_expedicaoClick(s); };

  Q_Pedido = Own<data::TQuery>(this, "Q_Pedido", "TQuery", &Database1());
  Q_Pedido->SetSQLText(kSqlPedidosRomaneioFaturamento);
  Q_Pedido->AfterScroll = [this](data::TDataSet& ds) { Q_PedidoAfterScroll(ds); };
  DS_Pedido = Own<data::TDataSource>(this, "DS_Pedido", "TDataSource");
  DS_Pedido->SetDataSet(Q_Pedido);

  TGradeConsulta g =
      MontaGradeConsulta(this, DS_Pedido, "cxGrid1", "cxGrid1DBTableView1", kColunas);
  cxGrid1 = g.grade;
  cxGrid1DBTableView1 = g.visao;
}

void TF_Faturamento_Detalhe::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  rtl::Variant forma = LeConfiguracao("forma_faturamento");
  v_forma_faturamento = forma.IsNull() ? "" : forma.AsString();
  b_volta_expedicao->SetVisible(v_forma_faturamento == "P");
  if (Q_Pedido->Active()) Q_PedidoAfterScroll(*Q_Pedido);
}

void TF_Faturamento_Detalhe::Q_PedidoAfterScroll(data::TDataSet& ds) {
  if (!b_volta_expedicao->Visible()) return;
  bool pode = !ds.IsEmpty() && ds.FieldByName("SITUACAO")->AsString() != "C" &&
              ds.FieldByName("EXPEDIDO")->AsInteger() != 0;
  b_volta_expedicao->SetEnabled(pode);
}

void TF_Faturamento_Detalhe::b_volta_expedicaoClick(TObject*) {
  if (Q_Pedido->IsEmpty()) return;
  if (Q_Pedido->FieldByName("SITUACAO")->AsString() == "F") {
    MessageDlg(
        "ATENÇÃO: É necessário desfazer o faturamento deste pedido antes de voltar para "
        "expedição.!",
        mtInformation, {mbOK});
    rtl::Abort();
  }
  rtl::Variant pedido = Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  data::TQuery Q_ContinuarExpedicao(&Database1());
  Q_ContinuarExpedicao.SetSQLText(
      "BEGIN\n"
      "  UPDATE ZELTA_VEN.PEDIDO SET EXPEDIDO = 0 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;\n"
      "  COMMIT;\n"
      "END;");
  Q_ContinuarExpedicao.ParamByName("SEQUENCIAL_PEDIDO")->SetValue(pedido);
  Q_ContinuarExpedicao.ExecSQL();
  Q_Pedido->Close();
  Q_Pedido->Open();
  Q_Pedido->Locate("SEQUENCIAL_PEDIDO", pedido);
}

void MostraDetalheRomaneio(TComponent* owner, std::int64_t romaneio) {
  auto* janela = Create<TF_Faturamento_Detalhe>(owner);
  struct Libera {
    TForm* f;
    ~Libera() { f->Free(); }
  } libera{janela};
  janela->Q_Pedido->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio);
  janela->Q_Pedido->Open();
  janela->ShowModal();
}
