#include "billing/detail/U_Faturamento_Consulta_Pedidos.h"

#include <utility>

#include "billing/detail/GradeConsulta.h"
#include "frame/DataModuleLibrary.h"

using namespace vcl;

namespace {

constexpr TColunaGrade kColunas[] = {
    {"SEQUENCIAL_PEDIDO", "Pedidos", 80}, {"SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria", 80},
    {"CODIGO_CLIENTE", "Cliente", 70},    {"RAZAO_SOCIAL", "Razão Social", 260},
    {"DATA_EMISSAO", "Emissão", 100},     {"AGENTE", "Agente", 200},
    {"SITUACAO", "Situação", 100},
};

}  // namespace

TF_Faturamento_Consulta_Pedidos::TF_Faturamento_Consulta_Pedidos(TComponent* AOwner)
    : TF_Single_Form(AOwner) {
  SetName("F_Faturamento_Consulta_Pedidos");
  SetCaption("Pedidos");
  SetClientWidth(900);
  SetClientHeight(400);

  B_Faturar = NovoBotaoFerramenta(this, ToolBar1, "B_Faturar", "&Faturar",
                                  "Faturar Romaneio e gerar as Notas Fiscais");
  B_Faturar->SetLeft(B_Sair->Left());
  B_Sair->SetLeft(B_Faturar->Left() + B_Faturar->Width());
  B_Faturar->OnClick = [this](TObject* s) { B_FaturarClick(s); };

  Q_Pedidos = Own<data::TQuery>(this, "Q_Pedidos", "TQuery", &Database1());
  Q_Pedidos->SetSQLText(
      "SELECT 1 SEL, P.SEQUENCIAL_PEDIDO, P.SEQUENCIAL_CATEGORIA_PEDIDO, P.DATA_EMISSAO,\n"
      "       P.CODIGO_CLIENTE, C.RAZAO_SOCIAL,\n"
      "       DECODE(P.SITUACAO, 'P', 'Pendente', 'A', 'Aprovado', 'F', 'Faturado',\n"
      "              'C', 'Cancelado', 'R', 'Reprovado') SITUACAO,\n"
      "       RP.RAZAO_SOCIAL AGENTE\n"
      "  FROM ZELTA_VEN.PEDIDO P\n"
      "  JOIN ZELTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
      "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
      "  LEFT JOIN ZELTA_FIN.REPRESENTANTE RP\n"
      "         ON RP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
      " WHERE NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO\n"
      " ORDER BY P.SEQUENCIAL_PEDIDO");
  DS_Pedidos = Own<data::TDataSource>(this, "DS_Pedidos", "TDataSource");
  DS_Pedidos->SetDataSet(Q_Pedidos);

  TGradeConsulta g =
      MontaGradeConsulta(this, DS_Pedidos, "cxGrid1", "cxGrid1DBTableView1", kColunas);
  cxGrid1 = g.grade;
  cxGrid1DBTableView1 = g.visao;
}

void TF_Faturamento_Consulta_Pedidos::B_FaturarClick(TObject*) {
  // A refused run ends here (its message already shown): window and list stay as they were.
  if (!Fatura || !Fatura()) return;
  Q_Pedidos->Close();
  Q_Pedidos->Open();
  B_Sair->Click();
}

void MostraConsultaPedidos(std::int64_t romaneio, std::function<bool()> fatura) {
  auto* janela = Create<TF_Faturamento_Consulta_Pedidos>(Application);
  struct Libera {
    TForm* f;
    ~Libera() { f->Free(); }
  } libera{janela};
  janela->Fatura = std::move(fatura);
  janela->Q_Pedidos->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio);
  janela->Q_Pedidos->Open();
  janela->ShowModal();
}
