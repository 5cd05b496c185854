// TF_eDoc in the printed-invoice mode of companies that do not issue NF-e: invoices in typing
// printed on numbered paper forms by the layout stored for their order category, marked as
// printed, and printed invoices cancelled through the cancellation dialog.
#include <memory>
#include <string>
#include <vector>

#include "edoc/manager/BlocosEdoc.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/manager/U_eDocCancelamento.h"
#include "edoc/manager/U_eDocValidaNumeroNota.h"
#include "edoc/manager/VerificacoesEdoc.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/print/DataSetPipeline.h"
#include "platform/print/ReportLayout.h"
#include "platform/print/ReportRender.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

constexpr int kLarguraFormularioCm = 18;
constexpr int kAlturaFormularioCm = 18;

std::string Campo(data::TDataSet& q, const char* nome) {
  data::TField* f = q.Active() ? q.FindField(nome) : nullptr;
  return f && !f->IsNull() ? f->AsString() : std::string();
}

TSpeedButton* BotaoPainel(TForm* dono, TWinControl* pai, const char* nome, const std::string& texto,
                          int x, int w) {
  auto* b = new TSpeedButton(dono);
  b->SetName(nome);
  b->SetParent(pai);
  b->SetCaption(texto);
  b->SetBounds(x, 20, w, 24);
  return b;
}

void Titulo(TForm* dono, TWinControl* pai, const char* nome, const std::string& texto, int x,
            int w) {
  auto* l = new TLabel(dono);
  l->SetName(nome);
  l->SetParent(pai);
  l->SetCaption(texto);
  l->SetBounds(x, 4, w, 16);
  TFont f = l->Font();
  f.Style = fsBold;
  l->SetFont(f);
}

// What an outbound item bills: its kilos at the unit price for an item sold by the kilo (the net
// weight, or its quantity when it has none), its quantity otherwise; to the cent.
#define VALOR_ITEM_SAIDA_SQL                                                         \
  "ROUND(CASE WHEN NVL(I.CODIGO_UNIDADE_MEDIDA, PR.UNIDADE) = 'KG'"                  \
  " THEN NVL(I.PESO_LIQUIDO, I.QUANTIDADE) ELSE I.QUANTIDADE END * I.VALOR_UNITARIO" \
  " - NVL(I.DESCONTO, 0), 2)"

// The invoice's header and items, each half of the union for one direction (1 outbound, 0
// inbound). Amounts travel as text with two decimals; the tax lines are those of the items at
// 5 % and 10 %.
const char* kSqlNotaFiscal =
    "SELECT NF.ID_NOTA_FISCAL id_nota_fiscal, NF.CODIGO_EMPRESA codigo_empresa,\n"
    "       1 tipo_documento, NF.NUMERO_DOCUMENTO numero_documento, NF.SERIE serie,\n"
    "       NF.ESPECIE especie, NF.SITUACAO situacao,\n"
    "       TO_CHAR(NF.DATA_EMISSAO, 'DD/MM/YYYY') data_emissao,\n"
    "       TO_CHAR(NVL(NF.DATA_SAIDA_ENTRADA, NF.DATA_EMISSAO), 'HH24:MI') hora_emissao,\n"
    "       NVL(CP.ID_LAYOUT_NOTA_FISCAL, 0) id_layout_nota_fiscal, CP.DESCRICAO desc_categoria,\n"
    "       NF.NATUREZA_OPERACAO natureza_operacao,\n"
    "       NVL(NF.EMIT_RAZAO_SOCIAL, E.RAZAO_SOCIAL) emit_razao_social,\n"
    "       NVL(NF.EMIT_CPF_CNPJ, E.CNPJ) emit_cpf_cnpj,\n"
    "       NVL(NF.EMIT_ENDERECO, E.ENDERECO) emit_endereco,\n"
    "       NVL(NF.EMIT_CIDADE, E.CIDADE) emit_cidade, NVL(NF.EMIT_UF, E.UF) emit_uf,\n"
    "       NVL(NF.DEST_NOME, EN.NOME) dest_nome, NVL(NF.DEST_CPF_CNPJ, EN.CPF_CNPJ) "
    "dest_cpf_cnpj,\n"
    "       NVL(NF.DEST_IE, EN.RG_INSCRICAO) dest_ie,\n"
    "       NVL(NF.DEST_ENDERECO, EN.ENDERECO) dest_endereco,\n"
    "       NVL(NF.DEST_NUMERO, EN.NUMERO) dest_numero,\n"
    "       NVL(NF.DEST_BAIRRO, EN.BAIRRO) dest_bairro,\n"
    "       NVL(NF.DEST_CIDADE, EN.CIDADE) dest_cidade, NVL(NF.DEST_UF, EN.UF) dest_uf,\n"
    "       NVL(NF.DEST_FONE, EN.FONE) dest_fone,\n"
    "       NS.SEQUENCIAL_PEDIDO sequencial_pedido, P.PEDIDO_CLIENTE pedido_cliente,\n"
    "       NS.SEQUENCIAL_ROMANEIO sequencial_romaneio,\n"
    "       CPG.DESCRICAO condicao_pagamento,\n"
    "       CASE WHEN NVL((SELECT MAX(PC.QUANTIDADE_DIAS) FROM ZELTA_VEN.PARCELA_CONDICAO PC\n"
    "                       WHERE PC.SEQUENCIAL_CONDICAO_PAGAMENTO =\n"
    "                             NS.SEQUENCIAL_CONDICAO_PAGAMENTO), 0) = 0\n"
    "            THEN 'CONTADO' ELSE 'CREDITO' END condicao_venda,\n"
    "       NVL((SELECT MAX(PC.QUANTIDADE_DIAS) FROM ZELTA_VEN.PARCELA_CONDICAO PC\n"
    "             WHERE PC.SEQUENCIAL_CONDICAO_PAGAMENTO = NS.SEQUENCIAL_CONDICAO_PAGAMENTO), 0)\n"
    "           prazo,\n"
    "       NVL(NF.PLACA_VEICULO, R.PLACA_VEICULO) placa_veiculo,\n"
    "       NVL(NF.UF_PLACA, R.UF_PLACA) uf_placa,\n"
    "       NVL(NF.TRANSP_NOME, T.RAZAO_SOCIAL) transportadora,\n"
    "       NVL(NF.TRANSP_CPF_CNPJ, T.CGC) transportadora_cnpj,\n"
    "       R.NOME_MOTORISTA motorista,\n"
    "       TO_CHAR(NVL(NF.VALOR_PRODUTOS, NS.TOTAL_PRODUTOS), 'FM999999999990.00')\n"
    "           valor_produtos,\n"
    "       TO_CHAR(NVL(NF.VALOR_FRETE, NS.FRETE), 'FM999999999990.00') valor_frete,\n"
    "       TO_CHAR(NVL(NF.VALOR_DESCONTO, NS.DESCONTO), 'FM999999999990.00') valor_desconto,\n"
    "       TO_CHAR(NVL(NF.VALOR_TOTAL, NS.VALOR_TOTAL), 'FM999999999990.00') valor_total,\n"
    "       TO_CHAR(NVL(IV.IVA_5, 0), 'FM999999999990.00') valor_iva_5,\n"
    "       TO_CHAR(NVL(IV.IVA_10, 0), 'FM999999999990.00') valor_iva_10,\n"
    "       TO_CHAR(NVL(IV.IVA_5, 0) + NVL(IV.IVA_10, 0), 'FM999999999990.00') valor_iva,\n"
    "       ZELTA.EXTENSO_ESPANHOL(NVL(NF.VALOR_TOTAL, NS.VALOR_TOTAL), E.CODIGO_INDICE)\n"
    "           valor_total_extenso,\n"
    "       ZELTA.EXTENSO_INGLES(NVL(NF.VALOR_TOTAL, NS.VALOR_TOTAL), E.CODIGO_INDICE)\n"
    "           valor_total_extenso_ingles,\n"
    "       'EMBARQUE No.: ' || NS.SEQUENCIAL_ROMANEIO || ' PEDIDO: ' || NS.SEQUENCIAL_PEDIDO ||\n"
    "           ' NOTA: ' || NF.NUMERO_DOCUMENTO rodape,\n"
    "       ' ' entrada, 'X' saida,\n"
    "       NVL(NS.OBSERVACOES_CORPO, NF.INFORMACOES_COMPLEMENTARES) observacoes\n"
    "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
    "  JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA\n"
    "  LEFT JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
    "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "  LEFT JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    "  LEFT JOIN ZELTA_VEN.CONDICAO_PAGAMENTO CPG\n"
    "    ON CPG.SEQUENCIAL_CONDICAO_PAGAMENTO = NS.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    "  LEFT JOIN ZELTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
    "  LEFT JOIN ZELTA_VEN.TRANSPORTADORA T\n"
    "    ON T.SEQUENCIAL_TRANSPORTADORA = NVL(NS.SEQUENCIAL_TRANSPORTADORA,\n"
    "                                         R.SEQUENCIAL_TRANSPORTADORA)\n"
    "  LEFT JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = NS.CODIGO_CLIENTE\n"
    "  LEFT JOIN (SELECT I.SEQUENCIAL_NOTA_SAIDA,\n"
    "                    SUM(CASE WHEN I.ALIQUOTA_ICMS = 5 THEN "
    "ROUND(NVL(I.BASE_CALCULO, " VALOR_ITEM_SAIDA_SQL
    ") * 5 / 100, 2) ELSE 0 END) IVA_5,\n"
    "                    SUM(CASE WHEN I.ALIQUOTA_ICMS = 10 THEN "
    "ROUND(NVL(I.BASE_CALCULO, " VALOR_ITEM_SAIDA_SQL
    ") * 10 / 100, 2) ELSE 0 END) IVA_10\n"
    "               FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I\n"
    "               LEFT JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = "
    "I.SEQUENCIAL_PRODUTO\n"
    "              GROUP BY I.SEQUENCIAL_NOTA_SAIDA) IV\n"
    "    ON IV.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
    " WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal AND NVL(NF.TIPO_DOCUMENTO, 1) = 1\n"
    "UNION ALL\n"
    "SELECT NF.ID_NOTA_FISCAL, NF.CODIGO_EMPRESA, 0, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.ESPECIE,\n"
    "       NF.SITUACAO, TO_CHAR(NF.DATA_EMISSAO, 'DD/MM/YYYY'),\n"
    "       TO_CHAR(NVL(NF.DATA_SAIDA_ENTRADA, NF.DATA_EMISSAO), 'HH24:MI'),\n"
    "       NVL(CE.ID_LAYOUT_NOTA_FISCAL, 0), CE.DESCRICAO, NF.NATUREZA_OPERACAO,\n"
    "       NVL(NF.EMIT_RAZAO_SOCIAL, E.RAZAO_SOCIAL), NVL(NF.EMIT_CPF_CNPJ, E.CNPJ),\n"
    "       NVL(NF.EMIT_ENDERECO, E.ENDERECO), NVL(NF.EMIT_CIDADE, E.CIDADE),\n"
    "       NVL(NF.EMIT_UF, E.UF), NF.DEST_NOME, NF.DEST_CPF_CNPJ, NF.DEST_IE, NF.DEST_ENDERECO,\n"
    "       NF.DEST_NUMERO, NF.DEST_BAIRRO, NF.DEST_CIDADE, NF.DEST_UF, NF.DEST_FONE,\n"
    "       NVL(B.SEQUENCIAL_PEDIDO, NF.SEQUENCIAL_PEDIDO), NULL, NULL, NULL, 'CONTADO', 0,\n"
    "       NF.PLACA_VEICULO, NF.UF_PLACA,\n"
    "       NF.TRANSP_NOME, NF.TRANSP_CPF_CNPJ, NULL,\n"
    "       TO_CHAR(NVL(NF.VALOR_PRODUTOS, NE.VALOR_TOTAL), 'FM999999999990.00'),\n"
    "       TO_CHAR(NVL(NF.VALOR_FRETE, 0), 'FM999999999990.00'),\n"
    "       TO_CHAR(NVL(NF.VALOR_DESCONTO, 0), 'FM999999999990.00'),\n"
    "       TO_CHAR(NVL(NF.VALOR_TOTAL, NE.VALOR_TOTAL), 'FM999999999990.00'),\n"
    "       '0.00', '0.00', '0.00',\n"
    "       ZELTA.EXTENSO_ESPANHOL(NVL(NF.VALOR_TOTAL, NE.VALOR_TOTAL), E.CODIGO_INDICE),\n"
    "       ZELTA.EXTENSO_INGLES(NVL(NF.VALOR_TOTAL, NE.VALOR_TOTAL), E.CODIGO_INDICE),\n"
    "       'EMBARQUE No.:  PEDIDO: ' || NVL(B.SEQUENCIAL_PEDIDO, NF.SEQUENCIAL_PEDIDO) ||\n"
    "           ' NOTA: ' ||\n"
    "           NF.NUMERO_DOCUMENTO,\n"
    "       'X', ' ', NVL(NE.OBSERVACOES_ADICIONAIS, NF.INFORMACOES_COMPLEMENTARES)\n"
    "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
    "  JOIN ZELTA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = NF.SEQUENCIAL_NOTA\n"
    "  LEFT JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA CE\n"
    "    ON CE.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA\n"
    // A return's order is the one its return bulletin names.
    "  LEFT JOIN ZELTA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
    "    ON B.ID_BOLETIM_OCORRENCIA_DEV = NE.ID_BOLETIM_OCORRENCIA_DEV\n"
    "  LEFT JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
    " WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal AND NF.TIPO_DOCUMENTO = 0";

// The invoice's items: an item sold by the kilo prints the pieces shipped as its quantity and
// the kilos invoiced as its weight; any other the reverse. Bases and totals by rate 0, 5, 10.
const char* kSqlItemNota =
    "SELECT X.*, SUM(X.quantidade) OVER () quantidade_total, SUM(X.peso) OVER () peso_total\n"
    "  FROM (SELECT I.ID_ITEM_SAIDA_PRODUTO id_item, PR.CODIGO_PRODUTO codigo_produto,\n"
    "               NVL(PR.DESCRICAO_FATURAMENTO, PR.DESCRICAO) descricao,\n"
    "               NVL(I.CODIGO_UNIDADE_MEDIDA, PR.UNIDADE) unidade,\n"
    "               CASE WHEN NVL(I.CODIGO_UNIDADE_MEDIDA, PR.UNIDADE) = 'KG'\n"
    "                    THEN NVL(IP.QUANTIDADE_EXPEDIDO, NVL(IP.QUANTIDADE, I.QUANTIDADE))\n"
    "                    ELSE I.QUANTIDADE END quantidade,\n"
    "               CASE WHEN NVL(I.CODIGO_UNIDADE_MEDIDA, PR.UNIDADE) = 'KG'\n"
    "                    THEN NVL(I.PESO_LIQUIDO, I.QUANTIDADE) ELSE I.PESO_LIQUIDO END peso,\n"
    "               TO_CHAR(I.VALOR_UNITARIO, 'FM999999999990.00') valor_unitario,\n"
    "               NVL(I.ALIQUOTA_ICMS, 0) aliquota,\n"
    "               TO_CHAR(CASE WHEN NVL(I.ALIQUOTA_ICMS, 0) NOT IN (5, 10) THEN\n"
    "                   " VALOR_ITEM_SAIDA_SQL
    " ELSE 0 END,\n"
    "                   'FM999999999990.00') total_0,\n"
    "               TO_CHAR(CASE WHEN I.ALIQUOTA_ICMS = 5 THEN\n"
    "                   " VALOR_ITEM_SAIDA_SQL
    " ELSE 0 END,\n"
    "                   'FM999999999990.00') total_5,\n"
    "               TO_CHAR(CASE WHEN I.ALIQUOTA_ICMS = 10 THEN\n"
    "                   " VALOR_ITEM_SAIDA_SQL
    " ELSE 0 END,\n"
    "                   'FM999999999990.00') total_10,\n"
    "               TO_CHAR(NVL(I.BASE_CALCULO, " VALOR_ITEM_SAIDA_SQL
    "), 'FM999999999990.00')\n"
    "                   base_calculo,\n"
    "               TO_CHAR(" VALOR_ITEM_SAIDA_SQL
    ", 'FM999999999990.00') total_item,\n"
    "               PR.NCM classificacao_fiscal,\n"
    "               I.CODIGO_SITUACAO_TRIBUTARIA situacao_tributaria\n"
    "          FROM ZELTA_NFE.NOTA_FISCAL NF\n"
    "          JOIN ZELTA_VEN.ITEM_SAIDA_PRODUTO I ON I.SEQUENCIAL_NOTA_SAIDA = "
    "NF.SEQUENCIAL_NOTA\n"
    "          LEFT JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "          LEFT JOIN ZELTA_VEN.ITEM_PEDIDO IP\n"
    "            ON IP.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
    "         WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal AND NVL(NF.TIPO_DOCUMENTO, 1) = 1\n"
    "        UNION ALL\n"
    "        SELECT I.SEQUENCIAL_ITEM_ENTRADA, TO_CHAR(M.CODIGO_MATERIAL), M.NOME,\n"
    "               M.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE, 0,\n"
    "               TO_CHAR(CASE WHEN NVL(I.QUANTIDADE, 0) = 0 THEN 0\n"
    "                   ELSE ROUND(I.VALOR_TOTAL / I.QUANTIDADE, 2) END, 'FM999999999990.00'),\n"
    "               0, TO_CHAR(I.VALOR_TOTAL, 'FM999999999990.00'), '0.00', '0.00',\n"
    "               TO_CHAR(I.VALOR_TOTAL, 'FM999999999990.00'),\n"
    "               TO_CHAR(I.VALOR_TOTAL, 'FM999999999990.00'), NULL, NULL\n"
    "          FROM ZELTA_NFE.NOTA_FISCAL NF\n"
    "          JOIN ZELTA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_NOTA_ENTRADA = NF.SEQUENCIAL_NOTA\n"
    "          LEFT JOIN ZELTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
    "         WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal AND NF.TIPO_DOCUMENTO = 0) X\n"
    " ORDER BY X.id_item";

#undef VALOR_ITEM_SAIDA_SQL

}  // namespace

// The current invoice's data sources and pipelines, and where its report goes.
struct TF_eDoc::TPipelinesNota {
  data::TDataSource* DS_NotaFiscal = nullptr;
  data::TDataSource* DS_ItemNota = nullptr;
  std::unique_ptr<print::TDataSetPipeline> RBpp_NotaFiscal;
  std::unique_ptr<print::TDataSetPipeline> RBpp_ItemNota;
  std::string impressora;  // the user's preference; empty for the default printer
  double larguraMm = kLarguraFormularioCm * 10, alturaMm = kAlturaFormularioCm * 10;
};

// ------------------------------------------------------------------ the panel

void TF_eDoc::MontaPainelImpressao() {
  pipelinesNota_ = std::make_shared<TPipelinesNota>();
  Pnl_Impressao = new TPanel(this);
  Pnl_Impressao->SetName("Pnl_Impressao");
  Pnl_Impressao->SetParent(this);
  Pnl_Impressao->SetBevelOuter(bvRaised);
  Pnl_Impressao->SetHeight(52);
  Pnl_Impressao->SetAlign(alBottom);
  Pnl_Impressao->SetVisible(false);
  Titulo(this, Pnl_Impressao, "LblImpressao", "Impressão", 11, 80);
  Titulo(this, Pnl_Impressao, "LblCancelamentoImpressao", "Cancelamento", 105, 160);
  Titulo(this, Pnl_Impressao, "LblExtrasImpressao", "Extras", 275, 160);
  btnImprimeNota = BotaoPainel(this, Pnl_Impressao, "btnImprimeNota", "Imprime", 11, 80);
  BtnCancelaIntegral = BotaoPainel(this, Pnl_Impressao, "BtnCancelaIntegral", "Integral", 105, 80);
  BtnCancelaFormulario =
      BotaoPainel(this, Pnl_Impressao, "BtnCancelaFormulario", "Formulário", 188, 80);
  btnComprovantePy = BotaoPainel(this, Pnl_Impressao, "btnComprovantePy", "Comprovante", 275, 90);
  btnDocumentosPy = BotaoPainel(this, Pnl_Impressao, "btnDocumentosPy", "Documentos", 368, 90);
  btnImprimeNota->OnClick = [this](TObject* s) { btnImprimeNotaClick(s); };
  BtnCancelaIntegral->OnClick = [this](TObject* s) { BtnCancelaIntegralClick(s); };
  BtnCancelaFormulario->OnClick = [this](TObject* s) { BtnCancelaFormularioClick(s); };
  // Only the load tab cancels a paper form (enabled there when the panel is prepared).
  BtnCancelaFormulario->SetEnabled(false);

  auto consulta = [this](const char* nome, const char* sql) {
    auto* q = Own<data::TQuery>(this, nome, "TQuery", &Database1());
    q->SetName(nome);
    q->SetSQLText(sql);
    return q;
  };
  Q_NotaFiscal = consulta("Q_NotaFiscal", kSqlNotaFiscal);
  Q_ItemNota = consulta("Q_ItemNota", kSqlItemNota);
  Q_NotaFiscal->AfterScroll = [this](data::TDataSet& d) { Q_NotaFiscalAfterScroll(d); };
  ppQ_Reports = consulta(
      "ppQ_Reports",
      "SELECT L.ID_LAYOUT_NOTA_FISCAL, L.DESCRICAO, L.LAYOUT FROM ZELTA_FIS.LAYOUT_NOTA_FISCAL L\n"
      " WHERE L.ID_LAYOUT_NOTA_FISCAL = :ID_LAYOUT_NOTA_FISCAL");
}

void TF_eDoc::habilitaControlesImpressao(bool habilitar, bool habilitarCasoException) {
  HabilitaBotao(BtnCancelaIntegral, habilitar);
  HabilitaBotao(btnDocumentosPy, habilitar || habilitarCasoException);
  HabilitaBotao(btnComprovantePy, habilitar || habilitarCasoException);
  HabilitaBotao(BtnCancelaFormulario, habilitar && PageControl1->ActivePage() == TabSheetRomaneio);
}

// ------------------------------------------------------------------ printing

void TF_eDoc::btnImprimeNotaClick(TObject*) {
  imprimirNotasLayout(selecionarNFe());
}

bool TF_eDoc::verificaSelecaoImpressao() {
  bool ok = true;
  const int selecionadas = Q_NFeSelecionada->Active() ? Q_NFeSelecionada->RecordCount() : 0;
  if (selecionadas == 0) {
    MessageDlg("Atenção! Selecione uma nota para prosseguir! ", mtWarning, {mbOK});
    ok = false;
  }
  if (selecionadas >= 51) {
    MessageDlg("Atenção! Envio não permitido, selecione no máximo 50 Notas", mtWarning, {mbOK});
    ok = false;
  }
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT COUNT(*) FROM ZELTA_NFE.NOTA_FISCAL NF\n"
      " WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1)\n"
      "   AND NVL(NF.SITUACAO, ' ') <> 'D'");
  q.Open();
  if (q.Fields()[0]->AsInteger() > 0) {
    MessageDlg("Atenção! Somente é permitido imprimir Notas em Digitação!", mtWarning, {mbOK});
    ok = false;
  }
  return ok;
}

void TF_eDoc::AtribuiPropriedadesImpressora() {
  // The paper form "Custom" of the invoices: every page the layouts print is that size.
  pipelinesNota_->larguraMm = kLarguraFormularioCm * 10;
  pipelinesNota_->alturaMm = kAlturaFormularioCm * 10;
}

void TF_eDoc::CriaNovoReport() {
  CurrentReport = std::make_shared<print::TReport>();
  CurrentReport->PageWidth = pipelinesNota_->larguraMm;
  CurrentReport->PageHeight = pipelinesNota_->alturaMm;
  pipelinesNota_->impressora.clear();
  if (Q_UsuarioPreferencias->Active() && !Q_UsuarioPreferencias->IsEmpty())
    pipelinesNota_->impressora = rtl::Trim(Campo(*Q_UsuarioPreferencias, "IMPRESSORA"));
}

void TF_eDoc::removerPipelinesNota() {
  TPipelinesNota& p = *pipelinesNota_;
  p.RBpp_NotaFiscal.reset();
  p.RBpp_ItemNota.reset();
  p.DS_NotaFiscal = p.DS_ItemNota = nullptr;
  for (const char* nome : {"DS_NotaFiscal", "DS_ItemNota"})
    if (TComponent* c = FindComponent(nome)) c->Free();
}

void TF_eDoc::criarPipelinesNota(double idNota) {
  TPipelinesNota& p = *pipelinesNota_;
  Q_NotaFiscal->Close();
  Q_NotaFiscal->ParamByName("id_nota_fiscal")->SetAsFloat(idNota);
  Q_NotaFiscal->Open();
  p.DS_NotaFiscal = Own<data::TDataSource>(this, "DS_NotaFiscal", "TDataSource");
  p.DS_NotaFiscal->SetDataSet(Q_NotaFiscal);
  p.RBpp_NotaFiscal = std::make_unique<print::TDataSetPipeline>(*Q_NotaFiscal);
  Q_ItemNota->Close();
  Q_ItemNota->ParamByName("id_nota_fiscal")->SetAsFloat(idNota);
  Q_ItemNota->Open();
  p.DS_ItemNota = Own<data::TDataSource>(this, "DS_ItemNota", "TDataSource");
  p.DS_ItemNota->SetDataSet(Q_ItemNota);
  p.RBpp_ItemNota = std::make_unique<print::TDataSetPipeline>(*Q_ItemNota);
}

void TF_eDoc::Q_NotaFiscalAfterScroll(data::TDataSet& DataSet) {
  Q_ItemNota->Close();
  Q_ItemNota->ParamByName("id_nota_fiscal")
      ->SetAsFloat(DataSet.IsEmpty() ? 0 : DataSet.FieldByName("id_nota_fiscal")->AsFloat());
  Q_ItemNota->Open();
}

void TF_eDoc::setarSituacaoNotaImpressa(double idNota) {
  try {
    ExigeSessaoSemPendencias();
    data::TQuery q(&Database1());
    // Only while still in typing: a clerk at another workstation may have printed it.
    q.SetSQLText(
        "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'A'\n"
        " WHERE ID_NOTA_FISCAL = :id_nota AND SITUACAO = 'D'");
    q.ParamByName("id_nota")->SetAsFloat(idNota);
    q.ExecSQL();
    if (q.RowsAffected() == 0)
      throw rtl::Exception("A nota foi alterada por outro usuário e não está mais em digitação.");
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    throw rtl::Exception(std::string("Problemas ao setar a situação da Nota para Impressa! \r") +
                         e.what());
  }
}

void TF_eDoc::imprimirNotasLayout(data::TQuery* selecao) {
  struct Remarca {
    TF_eDoc& f;
    std::vector<double> ids;
    ~Remarca() {
      try {
        f.reselecionarDocumentos(ids);
      } catch (const rtl::Exception& e) {
        RegistraFalha(std::string("Seleção das notas não refeita: ") + e.what());
      }
    }
  } remarca{*this, IdsSelecao(*selecao, "ID_NOTA_FISCAL")};
  if (!verificaSelecaoImpressao()) return;
  AtribuiPropriedadesImpressora();
  selecao->First();
  auto* confirmacao = vcl::Create<TF_eDocValidaNumeroNota>(this);
  struct Libera {
    TF_eDocValidaNumeroNota* d;
    TF_eDoc& f;
    ~Libera() {
      d->Free();
      // The report reads the pipelines: both go together.
      f.CurrentReport.reset();
      f.removerPipelinesNota();
    }
  } libera{confirmacao, *this};
  confirmacao->v_numero_nota = selecao->FieldByName("NUMERO_DOCUMENTO")->AsFloat();
  if (confirmacao->ShowModal() != mrOk) return;
  std::string numero;
  try {
    for (double id : remarca.ids) {
      numero.clear();
      CriaNovoReport();
      removerPipelinesNota();
      criarPipelinesNota(id);
      numero = Campo(*Q_NotaFiscal, "numero_documento");
      if (Campo(*Q_NotaFiscal, "situacao") != "D")
        throw rtl::Exception("A nota " + numero +
                             " foi alterada por outro usuário e não está mais em digitação.");
      ppQ_Reports->Close();
      const double layout = Q_NotaFiscal->FieldByName("id_layout_nota_fiscal")->AsFloat();
      ppQ_Reports->ParamByName("ID_LAYOUT_NOTA_FISCAL")->SetAsFloat(layout);
      ppQ_Reports->Open();
      if (layout <= 0 || ppQ_Reports->IsEmpty() || Campo(*ppQ_Reports, "LAYOUT").empty()) {
        MessageDlg("Layout não cadastrado na Categoria " + Campo(*Q_NotaFiscal, "desc_categoria") +
                       "! Por favor, verifique!",
                   mtError, {mbOK});
        rtl::Abort();
      }
      TPipelinesNota& p = *pipelinesNota_;
      print::TLayoutRelatorio modelo = print::LeLayoutRelatorio(
          Campo(*ppQ_Reports, "LAYOUT"),
          {{"RBpp_NotaFiscal", p.RBpp_NotaFiscal.get()}, {"RBpp_ItemNota", p.RBpp_ItemNota.get()}});
      *CurrentReport = *modelo.Relatorio;
      CurrentReport->Title = Campo(*ppQ_Reports, "DESCRICAO");
      CurrentReport->PageWidth = p.larguraMm;
      CurrentReport->PageHeight = p.alturaMm;
      CurrentReport->Paisagem = false;
      // To the printer, or to a file when the clerk chooses one; a print left unconfirmed
      // stops the run, so the next paper form still takes this invoice.
      TPrintDialog impressao(this);
      impressao.AllowPrintToFile = true;
      if (!impressao.Execute()) rtl::Abort();
      const print::TReportDocument pagina = CurrentReport->Prepare();
      // A layout that lays out nothing would leave the form blank and the invoice marked.
      if (pagina.Pages.empty())
        throw rtl::Exception("O layout " + Campo(*ppQ_Reports, "DESCRICAO") +
                             " não gerou nenhuma página para a nota.");
      if (impressao.PrintFileName.empty())
        print::ImprimeRelatorio(pagina, p.impressora, impressao.Copies);
      else
        print::SalvaPdf(pagina, impressao.PrintFileName);
      setarSituacaoNotaImpressa(id);
    }
  } catch (const rtl::EAbort&) {
  } catch (const rtl::Exception& e) {
    MessageDlg((numero.empty() ? std::string() : "Nota " + numero + ": ") + e.what(), mtError,
               {mbOK});
  }
}

// ------------------------------------------------------------------ cancellation

void TF_eDoc::BtnCancelaIntegralClick(TObject*) {
  cancelarImpressao(0);
}

void TF_eDoc::BtnCancelaFormularioClick(TObject*) {
  cancelarImpressao(1);
}

void TF_eDoc::cancelarImpressao(int pImprime) {
  data::TQuery* selecao = selecionarNFe();
  const std::vector<double> processadas = IdsSelecao(*selecao, "ID_NOTA_FISCAL");
  struct Reabilita {
    TF_eDoc& f;
    ~Reabilita() { f.habilitaControlesImpressao(true, false); }
  } reabilita{*this};
  try {
    if (!verificaSelecaoCancelamento(selecao)) return;
    if (MessageDlg("Deseja realmente Cancelar esta(s) Nota(s)?", mtConfirmation, {mbYes, mbNo}) !=
        mrYes)
      return;
    F_eDocCancelamento = vcl::Create<TF_eDocCancelamento>(this);
    struct Libera {
      TF_eDoc& f;
      ~Libera() {
        f.F_eDocCancelamento->Free();
        f.F_eDocCancelamento = nullptr;
      }
    } libera{*this};
    F_eDocCancelamento->imprime = pImprime;
    cancelamento = TDadosCancelamento{};
    cancelamento.reimprime = pImprime;
    habilitaControlesImpressao(false, false);
    gerenciaCancelamento(selecao);
    if (cancelamento.confirmado && TabSheetNFe->TabVisible()) {
      GroupCancelamento->SetHeight(50);
      GroupCancelamento->SetVisible(true);
      lblProtocoloCancelamento->SetVisible(false);
      if (auto* t = Find<TControl>("lblTituloProtocoloCancelamento")) t->SetVisible(false);
    }
  } catch (const rtl::EAbort&) {
    reselecionarDocumentos(processadas);
  } catch (const rtl::Exception& e) {
    reselecionarDocumentos(processadas);
    exibirLog("", clRed);
    exibirLog(e.what(), clRed);
    // The print-only panel has no progress log in sight: the clerk is told here (country 5860
    // has been shown the log's line already).
    if (!Panel1->Visible() && CodigoPaisEmpresa() != 5860) MessageDlg(e.what(), mtError, {mbOK});
  }
}

void TF_eDoc::cancelarNotaImpressa(double idNota) {
  abreNotaCancelamento(idNota);
  if (Campo(*Q_cancelamento, "SITUACAO") != "A") {
    MessageDlg(
        "Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação "
        "\"Impressa\"!",
        mtWarning, {mbOK});
    return;
  }
  if (!cancelamento.confirmado) return;
  data::TDatabase& db = Database1();
  bool abriu = false;
  try {
    if (!db.InTransaction()) {
      db.StartTransaction();
      abriu = true;
    }
    // Still printed, under a row lock: another clerk may have cancelled it since it was read.
    data::TQuery trava(&db);
    trava.SetSQLText(
        "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = SITUACAO\n"
        " WHERE ID_NOTA_FISCAL = :ID AND SITUACAO = 'A'");
    trava.ParamByName("ID")->SetAsFloat(idNota);
    trava.ExecSQL();
    if (trava.RowsAffected() == 0)
      throw rtl::Exception("A nota fiscal " +
                           rtl::Trim(Campo(*Q_cancelamento, "NUMERO_DOCUMENTO")) +
                           " foi alterada por outro usuário e não está mais \"Impressa\"; ela não "
                           "foi cancelada.");
    registrarCancelamentoNFe(idNota,
                             rtl::StrToDateTime(Campo(*Q_cancelamento, "DATA_CANCELAMENTO")));
    if (abriu) db.Commit();
    abriu = false;
  } catch (const rtl::EAbort&) {
    if (abriu && db.InTransaction()) db.Rollback();
    throw;
  } catch (const rtl::Exception& e) {
    if (CodigoPaisEmpresa() == 5860)
      MessageDlg(
          "Ocorreu um erro durante o cancelamento da Nota.\rVerifique a mensagem destacada em "
          "vermelho no campo \"\"Progresso\"\" !",
          mtError, {mbOK});
    if (abriu && db.InTransaction()) db.Rollback();
    throw rtl::Exception(e.what());
  }
}
