// TF_eDoc: printing, previews, XML export and e-mail of the documents of the active tab. What
// the tax authority accepted is printed by the server or fetched from it as PDF (downloaded,
// joined and opened); what it did not is shown on the window's own conference reports.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "edoc/manager/CamposConsulta.h"
#include "edoc/manager/RespostasManager.h"
#include "edoc/manager/SaidasComuns.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/manager/VerificacoesEdoc.h"
#include "edoc/outputs/ElementosRelatorio.h"
#include "finance/slips/U_EdocImpressaoBoleto.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/reports/U_Preview.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/print/DataSetPipeline.h"
#include "platform/print/PdfMerge.h"
#include "platform/print/ReportRender.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;
using print::TAlinhamento;
using print::TReportElement;

namespace {

constexpr auto Campo = edoc::CampoAparado;

constexpr auto Inteiro = edoc::CampoInteiro;

data::TQuery* Consulta(TF_eDoc* dono, const char* nome, const std::string& sql) {
  auto* q = Own<data::TQuery>(dono, nome, "TQuery", &Database1());
  q->SetName(nome);
  q->SetSQLText(sql);
  return q;
}

void Reabre(data::TQuery& q) {
  q.Close();
  q.Open();
}

TReportElement Texto(const std::string& texto, double x, double y, double w, double tamanho = 8,
                     bool negrito = false, TAlinhamento a = TAlinhamento::Esquerda) {
  TReportElement e;
  e.Kind = TReportElement::TKind::Label;
  e.Text = texto;
  e.Left = x;
  e.Top = y;
  e.Width = w;
  e.Height = tamanho * 0.5;
  e.Font.Size = tamanho;
  e.Font.Bold = negrito;
  e.Alinhamento = a;
  return e;
}

// Named after its field, so a laid-out page finds it.
TReportElement Dado(const std::string& campo, double x, double y, double w, double tamanho = 8,
                    TAlinhamento a = TAlinhamento::Esquerda) {
  TReportElement e = Texto("", x, y, w, tamanho, false, a);
  e.Kind = TReportElement::TKind::DBText;
  e.Field = campo;
  e.Name = campo;
  return e;
}

TReportElement SubRelatorio(std::shared_ptr<print::TReport> sub, double y) {
  TReportElement e;
  e.Kind = TReportElement::TKind::SubReport;
  e.Top = y;
  e.Sub = std::move(sub);
  return e;
}

struct TColunaLista {
  const char* titulo;
  const char* campo;
  double x, w;
  TAlinhamento a;
};

// A list of the pipeline's rows under its column titles, in small print.
std::shared_ptr<print::TReport> SubRelatorioLista(print::TDataSetPipeline* pipe,
                                                  std::initializer_list<TColunaLista> colunas) {
  auto sub = std::make_shared<print::TReport>();
  sub->Pipeline = pipe;
  sub->Margin = 0;
  sub->ColumnHeader.Height = 4.5;
  sub->Detail.Height = 4;
  for (const TColunaLista& c : colunas) {
    sub->ColumnHeader.Add(Texto(c.titulo, c.x, 0, c.w, 7, true, c.a));
    sub->Detail.Add(Dado(c.campo, c.x, 0, c.w, 7, c.a));
  }
  return sub;
}

// The instalments of an invoice.
std::shared_ptr<print::TReport> SubRelatorioFaturas(print::TDataSetPipeline* pipe) {
  return SubRelatorioLista(pipe, {{"Fatura", "NUMERO", 0, 20, TAlinhamento::Esquerda},
                                  {"Vencimento", "DATA_VENCIMENTO", 22, 25, TAlinhamento::Esquerda},
                                  {"Valor", "VALOR", 50, 25, TAlinhamento::Direita}});
}

// The documents of a conference report by their ids, in the order given.
const char* kSqlDanfeConferencia =
    "SELECT NF.ID_NOTA_FISCAL, NF.ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO, NF.CHAVE_ACESSO,\n"
    "       NF.DATA_EMISSAO, NF.VALOR_TOTAL, NF.PESO_BRUTO, NF.SITUACAO,\n"
    "       SUBSTR(ZELTA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO),1,100) SITUACAO_NOTA,\n"
    "       NVL(NF.FORMA_EMISSAO,1) FORMA_EMISSAO, NVL(PN.NFE_TARJA_CANCELADA,0) "
    "NFE_TARJA_CANCELADA,\n"
    "       E.RAZAO_SOCIAL EMPRESA, E.CNPJ EMPRESA_CNPJ, E.CIDADE EMPRESA_CIDADE,\n"
    "       E.UF EMPRESA_UF, D.NOME DESTINATARIO, D.CPF_CNPJ DESTINATARIO_CNPJ,\n"
    "       D.CIDADE DESTINATARIO_CIDADE, D.UF DESTINATARIO_UF\n"
    "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
    "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELTA_NFE.PARAMETROS PN ON PN.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE D ON D.ID_ENTIDADE = NF.ID_ENTIDADE_DESTINATARIO\n"
    " WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 5)\n"
    " ORDER BY NF.SERIE, NF.NUMERO_DOCUMENTO, NF.ID_NOTA_FISCAL";

const char* kSqlDacteConferencia =
    "SELECT V.ID_CTE, C.SITUACAO, V.NUMERO_DOCUMENTO, V.SERIE, V.CHAVE_ACESSO, V.DATA_EMISSAO,\n"
    "       V.CFOP, V.NATUREZA_OPERACAO, V.UF_INICIO, V.UF_FIM, V.EMITENTE_NOME,\n"
    "       V.EMITENTE_CNPJ, V.REMETENTE_NOME, V.DESTINATARIO_NOME, V.TOMADOR_NOME,\n"
    "       V.PRODUTO_PREDOMINANTE, V.BASE_ICMS ICMS_BASE_CALCULO,\n"
    "       V.ALIQUOTA_ICMS ICMS_ALIQUOTA, V.PERCENTUAL_REDUCAO_BC ICMS_ALIQUOTA_REDUCAO,\n"
    "       V.VALOR_ICMS ICMS_VALOR, V.VALOR_CARGA VALOR_TOTAL_CARGA,\n"
    "       V.VALOR_RECEBER VALOR_PRESTACAO_SERV_RECEBER, V.VALOR_PREST_SERVICO_TOTAL\n"
    "  FROM ZELTA_FIS.V_CTE V\n"
    "  JOIN ZELTA_FIS.CTE C ON C.ID_CTE = V.ID_CTE\n"
    " WHERE V.ID_CTE IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN\n"
    "                     WHERE CHAVE = CASE WHEN :manual = 1 THEN 25 ELSE 5 END)\n"
    " ORDER BY V.NUMERO_DOCUMENTO, V.ID_CTE";

}  // namespace

// ------------------------------------------------------------------ building

void TF_eDoc::MontaSaidas() {
  btnDesfazer = new TSpeedButton(this);
  btnDesfazer->SetName("btnDesfazer");
  btnDesfazer->SetParent(Panel1);
  btnDesfazer->SetCaption("Desfazer Fat.");
  btnDesfazer->SetBounds(590, 20, 85, 24);
  btnDesfazer->SetVisible(false);

  btnImprime->OnClick = [this](TObject* s) { btnImprimeClick(s); };
  btnPreview->OnClick = [this](TObject* s) { btnPreviewClick(s); };
  btnExporta->OnClick = [this](TObject* s) { btnExportaClick(s); };
  btnReenvia->OnClick = [this](TObject* s) { btnReenviaClick(s); };
  btnDocumentos->OnClick = [this](TObject* s) { btnDocumentosClick(s); };
  btnDocumentosPy->OnClick = [this](TObject* s) { btnDocumentosClick(s); };
  BtnCertificados->OnClick = [this](TObject* s) { BtnCertificadosClick(s); };
  btnObservacoesRomaneio->OnClick = [this](TObject* s) { btnObservacoesRomaneioClick(s); };
  btnObservacoesCompraGado->OnClick = [this](TObject* s) { btnObservacoesCompraGadoClick(s); };
  btnDesfazer->OnClick = [this](TObject* s) { btnDesfazerClick(s); };
  for (TControl* b :
       {static_cast<TControl*>(btnImprime), static_cast<TControl*>(btnPreview),
        static_cast<TControl*>(btnExporta), static_cast<TControl*>(btnReenvia),
        static_cast<TControl*>(btnDocumentos), static_cast<TControl*>(btnDocumentosPy),
        static_cast<TControl*>(btnObservacoesRomaneio),
        static_cast<TControl*>(btnObservacoesCompraGado), static_cast<TControl*>(BtnCertificados)})
    Disponibiliza(b);

  Q_DanfeConferencia = Consulta(this, "Q_DanfeConferencia", kSqlDanfeConferencia);
  Q_DanfeConferencia->AfterOpen = [](data::TDataSet& q) {
    if (data::TField* f = q.FindField("VALOR_TOTAL")) f->SetDisplayFormat("#,0.00");
    if (data::TField* f = q.FindField("PESO_BRUTO")) f->SetDisplayFormat("#,0.000");
    if (data::TField* f = q.FindField("DATA_EMISSAO")) f->SetDisplayFormat("dd/mm/yyyy");
  };
  Q_DanfeConferenciaItem = Consulta(
      this, "Q_DanfeConferenciaItem",
      // A service invoice keeps its items with the outbound invoice.
      "SELECT ID_ITEM_NOTA, CODIGO_PRODUTO, DESCRICAO, NCM, CFOP, UNIDADE_MEDIDA, QUANTIDADE,\n"
      "       VALOR_UNITARIO, VALOR_PRODUTO\n"
      "  FROM (SELECT I.ID_ITEM_NOTA, I.CODIGO_PRODUTO, I.DESCRICAO, I.NCM, I.CFOP,\n"
      "               I.UNIDADE_MEDIDA, I.QUANTIDADE, I.VALOR_UNITARIO, I.VALOR_PRODUTO,\n"
      "               I.NUMERO_ITEM ORDEM\n"
      "          FROM ZELTA_NFE.ITEM_NOTA I\n"
      "         WHERE I.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
      "        UNION ALL\n"
      "        SELECT S.SEQUENCIAL_ITEM_NOTA_SERVICO, S.CODIGO_PRODUTO, S.DESCRICAO, NULL, NULL,\n"
      "               S.CODIGO_UNIDADE_MEDIDA, S.QUANTIDADE, S.VALOR_UNITARIO, S.VALOR_TOTAL,\n"
      "               S.SEQUENCIAL_ITEM_NOTA_SERVICO\n"
      "          FROM ZELTA_MAT.ITEM_NOTA_SERVICO S\n"
      "          JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA\n"
      "         WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL)\n"
      " ORDER BY ORDEM, ID_ITEM_NOTA");
  Q_DanfeConferenciaItem->AfterOpen = [](data::TDataSet& q) {
    if (data::TField* f = q.FindField("QUANTIDADE")) f->SetDisplayFormat("#,0.000");
    for (const char* campo : {"VALOR_UNITARIO", "VALOR_PRODUTO"})
      if (data::TField* f = q.FindField(campo)) f->SetDisplayFormat("#,0.00");
  };
  Q_DanfeConferenciaFatura = Consulta(this, "Q_DanfeConferenciaFatura",
                                      "SELECT NUMERO, DATA_VENCIMENTO, VALOR\n"
                                      "  FROM ZELTA_NFE.NOTA_FISCAL_DUPLICATA\n"
                                      " WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND VALOR > 0\n"
                                      " ORDER BY NUMERO");
  Q_DanfeConferenciaFatura->AfterOpen = [](data::TDataSet& q) {
    if (data::TField* f = q.FindField("VALOR")) f->SetDisplayFormat("#,0.00");
    if (data::TField* f = q.FindField("DATA_VENCIMENTO")) f->SetDisplayFormat("dd/mm/yyyy");
  };
  Q_DanfeConferenciaNFSe = Consulta(this, "Q_DanfeConferenciaNFSe", kSqlDanfeConferencia);
  Q_DanfeConferenciaNFSe->AfterOpen = Q_DanfeConferencia->AfterOpen;
  Q_DacteConferencia = Consulta(this, "Q_DacteConferencia", kSqlDacteConferencia);
  Q_DacteConferencia->AfterOpen = [](data::TDataSet& q) {
    for (const char* campo : {"ICMS_BASE_CALCULO", "ICMS_ALIQUOTA", "ICMS_ALIQUOTA_REDUCAO",
                              "ICMS_VALOR", "VALOR_TOTAL_CARGA", "CTESUB_VALOR_DOCUMENTO",
                              "VALOR_PRESTACAO_SERV_RECEBER", "VALOR_PREST_SERVICO_TOTAL"})
      if (data::TField* f = q.FindField(campo)) f->SetDisplayFormat("#,0.00");
    if (data::TField* f = q.FindField("DATA_EMISSAO")) f->SetDisplayFormat("dd/mm/yyyy");
  };
  Q_DocDacte = Consulta(
      this, "Q_DocDacte",
      "SELECT CASE WHEN D.CHAVE_NFE IS NULL THEN 'NF' ELSE 'NFe' END TP_DOC,\n"
      "       'CHAVE: ' || D.CHAVE_NFE || ' NF ' || SUBSTR(D.CHAVE_NFE,26,9) DESC_DOC_NFE,\n"
      "       D.SERIE || '/' || D.NUMERO DESC_NF, D.CHAVE_NFE NFE_CHAVE_ACESSO,\n"
      "       V.REMETENTE_CNPJ CPF_EMITENTE\n"
      "  FROM ZELTA_FIS.CTE_DOCUMENTO D\n"
      "  JOIN ZELTA_FIS.V_CTE V ON V.ID_CTE = D.ID_CTE\n"
      " WHERE D.ID_CTE = :ID_CTE\n"
      " ORDER BY D.ID_CTE_DOCUMENTO");
  Q_ServicoDacte = Consulta(this, "Q_ServicoDacte",
                            "SELECT NOME, VALOR FROM ZELTA_FIS.CTE_COMPONENTE\n"
                            " WHERE ID_CTE = :ID_CTE\n"
                            "UNION ALL\n"
                            "SELECT 'TARIFA', VALOR_PREST_SERVICO_TOTAL FROM ZELTA_FIS.CTE\n"
                            " WHERE ID_CTE = :ID_CTE");
  Q_ServicoDacte->AfterOpen = [](data::TDataSet& q) {
    if (data::TField* f = q.FindField("VALOR")) f->SetDisplayFormat("#,0.00");
  };
  Q_DacteTransportador = Consulta(this, "Q_DacteTransportador",
                                  "SELECT V.EMITENTE_NOME, V.EMITENTE_CNPJ, V.RNTRC\n"
                                  "  FROM ZELTA_FIS.V_CTE V WHERE V.ID_CTE = :ID_CTE");
  Q_XMLMDeExportados = Consulta(this, "Q_XMLMDeExportados",
                                "SELECT ARQUIVO_ZIP_NOME, ARQUIVO_XML\n"
                                "  FROM ZELTA_FIS.MDE_XML_EXPORTADO WHERE CHAVE = :chave");
  Q_email = Consulta(this, "Q_email",
                     "SELECT M.EMAIL FROM ZELTA_VEN.ENTIDADE_EMAIL M\n"
                     " WHERE M.ID_ENTIDADE = :ID_ENTIDADE AND M.TIPO_MAIL = 'FA'\n"
                     "   AND TRIM(M.EMAIL) IS NOT NULL\n"
                     " ORDER BY M.ID_ENTIDADE_EMAIL");

  // "Relatorio": the DANFE conference report, one group per invoice with its items and
  // instalments, under a three-word stripe.
  {
    Relatorio = std::make_unique<print::TReport>();
    print::TReport& r = *Relatorio;
    r.Title = "Documento para Conferência";
    static_cast<void>(r);
    auto pipe = std::make_shared<print::TDataSetPipeline>(*Q_DanfeConferencia);
    auto pipeItem = std::make_shared<print::TDataSetPipeline>(*Q_DanfeConferenciaItem);
    auto pipeFatura = std::make_shared<print::TDataSetPipeline>(*Q_DanfeConferenciaFatura);
    pipelines_ = {pipe, pipeItem, pipeFatura};
    r.Pipeline = pipe.get();
    const double w = r.PrintableWidth();
    print::TReportGroup g;
    g.Field = "ID_NOTA_FISCAL";
    g.NovaPagina = true;
    print::TReportBand& h = g.Header;
    h.Height = 62;
    h.Add(saidas::Moldura(0, 0, w, 14));
    TReportElement faixa = Texto("Documento", 2, 2, 42, 16, true);
    faixa.Name = "ppLabel75";
    h.Add(faixa);
    faixa = Texto("para", 45, 2, 16, 16, true, TAlinhamento::Centro);
    faixa.Name = "ppLabel76";
    h.Add(faixa);
    faixa = Texto("Conferência", 62, 2, 90, 16, true);
    faixa.Name = "ppLabel77";
    h.Add(faixa);
    h.Add(Texto("Sem valor fiscal", w - 42, 9, 40, 7, false, TAlinhamento::Direita));
    h.Add(saidas::Moldura(0, 16, w, 20));
    h.Add(Dado("EMPRESA", 2, 17, 104, 10)).Font.Bold = true;
    h.Add(saidas::Imagem("ppImage1", 108, 17.5, 28, 17));
    h.Add(Dado("EMPRESA_CNPJ", 2, 23, 60));
    h.Add(Dado("EMPRESA_CIDADE", 2, 28, 80));
    h.Add(Texto("Nº", 140, 17, 10, 9, true));
    h.Add(Dado("NUMERO_DOCUMENTO", 150, 17, 38, 10));
    h.Add(Texto("Série", 140, 23, 12, 8, true));
    h.Add(Dado("SERIE", 152, 23, 20));
    h.Add(Texto("Situação", 140, 28, 16, 8, true));
    h.Add(Dado("SITUACAO_NOTA", 156, 28, 34));
    h.Add(Texto("Chave de Acesso", 2, 38, 60, 7, true));
    h.Add(Dado("CHAVE_ACESSO", 2, 42, 120));
    h.Add(Texto("Emissão", 130, 38, 30, 7, true));
    h.Add(Dado("DATA_EMISSAO", 130, 42, 30));
    h.Add(Texto("Valor Total", 162, 38, 28, 7, true));
    h.Add(Dado("VALOR_TOTAL", 160, 42, 30, 8, TAlinhamento::Direita));
    h.Add(Texto("Destinatário", 2, 49, 60, 7, true));
    h.Add(Dado("DESTINATARIO", 2, 53, 110));
    h.Add(Dado("DESTINATARIO_CNPJ", 115, 53, 40));
    h.Add(Dado("DESTINATARIO_CIDADE", 157, 53, 33));
    h.Children.emplace_back();
    h.Children.back().Height = 1;
    h.Children.back().Add(SubRelatorio(SubRelatorioFaturas(pipeFatura.get()), 0));
    h.BeforePrint = [this](print::TReportBand& b) {
      if (TReportElement* e = b.Find("ppImage1"); e && e->Visible) e->ImageFile = logoConferencia();
      Q_DanfeConferenciaFatura->Close();
      Q_DanfeConferenciaFatura->ParamByName("ID_NOTA_FISCAL")
          ->SetValue(Q_DanfeConferencia->FieldByName("ID_NOTA_FISCAL")->Value());
      Q_DanfeConferenciaFatura->Open();
    };
    r.Groups.push_back(std::move(g));
    r.Detail.Height = 8;
    r.Detail.Add(Texto("Dados do Produto", 0, 1, 60, 8, true));
    r.Detail.Add(SubRelatorio(
        SubRelatorioLista(pipeItem.get(),
                          {{"Código", "CODIGO_PRODUTO", 0, 18, TAlinhamento::Esquerda},
                           {"Descrição do Produto", "DESCRICAO", 19, 66, TAlinhamento::Esquerda},
                           {"NCM", "NCM", 86, 16, TAlinhamento::Esquerda},
                           {"CFOP", "CFOP", 103, 10, TAlinhamento::Esquerda},
                           {"Unid.", "UNIDADE_MEDIDA", 114, 9, TAlinhamento::Esquerda},
                           {"Quantidade", "QUANTIDADE", 123, 20, TAlinhamento::Direita},
                           {"Valor Unit.", "VALOR_UNITARIO", 144, 22, TAlinhamento::Direita},
                           {"Valor Total", "VALOR_PRODUTO", 167, 23, TAlinhamento::Direita}}),
        5));
    r.Detail.BeforePrint = [this](print::TReportBand&) {
      Q_DanfeConferenciaItem->Close();
      Q_DanfeConferenciaItem->ParamByName("ID_NOTA_FISCAL")
          ->SetValue(Q_DanfeConferencia->FieldByName("ID_NOTA_FISCAL")->Value());
      Q_DanfeConferenciaItem->Open();
    };
    r.PageFooter.Height = 6;
    TReportElement pagina;
    pagina.Kind = TReportElement::TKind::SysVar;
    pagina.Var = print::TSysVar::PaginaDeTotal;
    pagina.Left = w - 40;
    pagina.Width = 40;
    pagina.Alinhamento = TAlinhamento::Direita;
    pagina.Font.Size = 7;
    r.PageFooter.Add(pagina);
  }

  // "RelatorioNFSe": the same over the service invoices, without the stripe.
  {
    RelatorioNFSe = std::make_unique<print::TReport>();
    print::TReport& r = *RelatorioNFSe;
    r.Title = "NFS-e para Conferência";
    auto pipe = std::make_shared<print::TDataSetPipeline>(*Q_DanfeConferenciaNFSe);
    pipelines_.push_back(pipe);
    r.Pipeline = pipe.get();
    const double w = r.PrintableWidth();
    // One group per invoice: the invoice and its instalments, then its items.
    print::TReportGroup g;
    g.Field = "ID_NOTA_FISCAL";
    g.NovaPagina = true;
    print::TReportBand& h = g.Header;
    h.Height = 44;
    h.Add(saidas::Moldura(0, 0, w, 40));
    h.Add(Texto("Nota Fiscal de Serviço para Conferência", 2, 2, 120, 12, true));
    h.Add(saidas::Imagem("ppImage5", 160, 1.5, 28, 10));
    h.Add(Dado("EMPRESA", 2, 10, 130, 9)).Font.Bold = true;
    h.Add(Texto("RPS", 140, 13, 12, 8, true));
    h.Add(Dado("NUMERO_DOCUMENTO", 152, 13, 36, 9));
    h.Add(Texto("Tomador", 2, 18, 30, 7, true));
    h.Add(Dado("DESTINATARIO", 2, 22, 120));
    h.Add(Dado("DESTINATARIO_CNPJ", 125, 22, 40));
    h.Add(Texto("Emissão", 2, 30, 30, 7, true));
    h.Add(Dado("DATA_EMISSAO", 2, 34, 30));
    h.Add(Texto("Valor dos Serviços", 120, 30, 40, 7, true));
    h.Add(Dado("VALOR_TOTAL", 150, 34, 38, 8, TAlinhamento::Direita));
    auto pipeFatura = std::make_shared<print::TDataSetPipeline>(*Q_DanfeConferenciaFatura);
    auto pipeItem = std::make_shared<print::TDataSetPipeline>(*Q_DanfeConferenciaItem);
    pipelines_.insert(pipelines_.end(), {pipeFatura, pipeItem});
    h.Children.emplace_back();
    h.Children.back().Height = 1;
    h.Children.back().Add(SubRelatorio(SubRelatorioFaturas(pipeFatura.get()), 0));
    h.BeforePrint = [this](print::TReportBand& b) {
      carregarLogoRelatorio(b, "ppImage5");
      ppGroupHeaderBand9BeforePrint();
    };
    r.Groups.push_back(std::move(g));
    r.Detail.Height = 8;
    r.Detail.Add(Texto("Serviços", 0, 1, 60, 8, true));
    r.Detail.Add(SubRelatorio(
        SubRelatorioLista(pipeItem.get(),
                          {{"Código", "CODIGO_PRODUTO", 0, 18, TAlinhamento::Esquerda},
                           {"Descrição do Serviço", "DESCRICAO", 19, 100, TAlinhamento::Esquerda},
                           {"Quantidade", "QUANTIDADE", 120, 22, TAlinhamento::Direita},
                           {"Valor Unit.", "VALOR_UNITARIO", 143, 22, TAlinhamento::Direita},
                           {"Valor Total", "VALOR_PRODUTO", 166, 24, TAlinhamento::Direita}}),
        5));
    r.Detail.BeforePrint = [this](print::TReportBand&) { ppDetailBand19BeforePrint(); };
  }

  // "DacteConferencia" (own CT-e, key 5) and "ppRCT" (manual categories, key 25): one page per
  // CT-e with its transported documents and service components.
  auto montaDacte = [this](std::unique_ptr<print::TReport>& destino, const char* titulo) {
    destino = std::make_unique<print::TReport>();
    print::TReport& r = *destino;
    r.Title = titulo;
    auto pipe = std::make_shared<print::TDataSetPipeline>(*Q_DacteConferencia);
    auto pipeDoc = std::make_shared<print::TDataSetPipeline>(*Q_DocDacte);
    auto pipeServ = std::make_shared<print::TDataSetPipeline>(*Q_ServicoDacte);
    pipelines_.insert(pipelines_.end(), {pipe, pipeDoc, pipeServ});
    r.Pipeline = pipe.get();
    const double w = r.PrintableWidth();
    r.PageHeader.Height = 16;
    r.PageHeader.Add(saidas::Moldura(0, 0, w, 14));
    r.PageHeader.Add(Texto(titulo, 2, 2, 150, 14, true));
    TReportElement pagina = Texto("1/1", w - 30, 3, 28, 8, false, TAlinhamento::Direita);
    pagina.Name = "ppLabelPagina";
    r.PageHeader.Add(pagina);
    r.PageHeader.BeforePrint = [this](print::TReportBand& b) {
      ppHeaderBand1BeforePrint();
      if (TReportElement* e = b.Find("ppLabelPagina"))
        e->Text = "1/" + std::to_string(contadorPaginasDacte);
    };
    r.Detail.Height = 47;  // the components follow it, then the documents
    print::TReportBand& d = r.Detail;
    d.Add(saidas::Moldura(0, 0, w, 30));
    d.Add(Dado("EMITENTE_NOME", 2, 1, 104, 10)).Font.Bold = true;
    d.Add(saidas::Imagem("ppImageDacte", 108, 1, 28, 11));
    d.Add(Dado("EMITENTE_CNPJ", 2, 7, 60));
    d.Add(Texto("Nº", 140, 1, 10, 9, true));
    d.Add(Dado("NUMERO_DOCUMENTO", 150, 1, 38, 10));
    d.Add(Texto("Série", 140, 7, 12, 8, true));
    d.Add(Dado("SERIE", 152, 7, 20));
    d.Add(Texto("Chave", 2, 13, 20, 7, true));
    d.Add(Dado("CHAVE_ACESSO", 2, 17, 120));
    d.Add(Texto("Emissão", 130, 13, 30, 7, true));
    d.Add(Dado("DATA_EMISSAO", 130, 17, 30));
    d.Add(Texto("Remetente", 2, 23, 20, 7, true));
    d.Add(Dado("REMETENTE_NOME", 22, 23, 70, 7));
    d.Add(Texto("Destinatário", 95, 23, 20, 7, true));
    d.Add(Dado("DESTINATARIO_NOME", 117, 23, 70, 7));
    d.Add(Texto("Valor da Carga", 2, 32, 30, 7, true));
    d.Add(Dado("VALOR_TOTAL_CARGA", 2, 36, 30, 8, TAlinhamento::Direita));
    d.Add(Texto("Base ICMS", 40, 32, 25, 7, true));
    d.Add(Dado("ICMS_BASE_CALCULO", 40, 36, 25, 8, TAlinhamento::Direita));
    d.Add(Texto("Alíquota", 70, 32, 20, 7, true));
    d.Add(Dado("ICMS_ALIQUOTA", 70, 36, 20, 8, TAlinhamento::Direita));
    d.Add(Texto("Valor ICMS", 95, 32, 25, 7, true));
    d.Add(Dado("ICMS_VALOR", 95, 36, 25, 8, TAlinhamento::Direita));
    d.Add(Texto("Valor a Receber", 125, 32, 30, 7, true));
    d.Add(Dado("VALOR_PRESTACAO_SERV_RECEBER", 125, 36, 30, 8, TAlinhamento::Direita));
    d.Add(Texto("Total do Serviço", 160, 32, 30, 7, true));
    d.Add(Dado("VALOR_PREST_SERVICO_TOTAL", 160, 36, 30, 8, TAlinhamento::Direita));
    d.Add(Texto("Componentes da Prestação", 2, 43, 80, 7, true));
    {
      auto sub = std::make_shared<print::TReport>();
      sub->Pipeline = pipeServ.get();
      sub->Margin = 0;
      sub->Detail.Height = 4;
      sub->Detail.Add(Dado("NOME", 0, 0, 60, 7));
      sub->Detail.Add(Dado("VALOR", 62, 0, 25, 7, TAlinhamento::Direita));
      d.Add(SubRelatorio(sub, 0));
    }
    d.Children.emplace_back();
    print::TReportBand& docs = d.Children.back();
    docs.Height = 6;
    docs.Add(Texto("Documentos Transportados", 0, 1, 80, 7, true));
    {
      auto sub = std::make_shared<print::TReport>();
      sub->Pipeline = pipeDoc.get();
      sub->Margin = 0;
      sub->Detail.Height = 4;
      sub->Detail.Add(Dado("TP_DOC", 0, 0, 12, 7));
      TReportElement e = Dado("DESC_DOC_NFE", 14, 0, 150, 7);
      e.Name = "ppDBChave";
      sub->Detail.Add(e);
      e = Dado("DESC_NF", 14, 0, 40, 7);
      e.Name = "ppDBDocumentoDescricao";
      sub->Detail.Add(e);
      e = Dado("CPF_EMITENTE", 60, 0, 40, 7);
      e.Name = "ppDBcpfEmitente";
      sub->Detail.Add(e);
      // A document without NF-e key shows its number and issuer instead of the key.
      sub->Detail.BeforePrint = [this](print::TReportBand& b) {
        const bool semChave = Campo(*Q_DocDacte, "NFE_CHAVE_ACESSO").empty();
        if (TReportElement* e = b.Find("ppDBChave")) e->Visible = !semChave;
        if (TReportElement* e = b.Find("ppDBDocumentoDescricao")) e->Visible = semChave;
        if (TReportElement* e = b.Find("ppDBcpfEmitente")) e->Visible = semChave;
      };
      docs.Children.emplace_back();
      docs.Children.back().Height = 1;
      docs.Children.back().Add(SubRelatorio(sub, 0));
    }
    d.BeforePrint = [this](print::TReportBand& b) {
      if (TReportElement* e = b.Find("ppImageDacte"); e && e->Visible)
        e->ImageFile = logoConferencia();
      for (data::TQuery* q : {Q_DocDacte, Q_ServicoDacte, Q_DacteTransportador}) {
        q->Close();
        q->ParamByName("ID_CTE")->SetValue(Q_DacteConferencia->FieldByName("ID_CTE")->Value());
        q->Open();
      }
    };
  };
  montaDacte(DacteConferencia, "DACTE para Conferência");
  montaDacte(ppRCT, "DACTE Manual para Conferência");
}

void TF_eDoc::ppHeaderBand1BeforePrint() {
  ++contadorPaginasDacte;
}

const std::string& TF_eDoc::logoConferencia() {
  if (logoConferenciaLido_) return logoConferencia_;
  logoConferenciaLido_ = true;
  // A logo that cannot be read or written leaves the reports without it.
  const std::optional<rtl::Bytes> imagem = LogotipoEmpresa();
  if (!imagem) return logoConferencia_;
  const std::string arquivo = GetNomeDiretorioTemp() + "logo_conferencia_" +
                              rtl::FormatFloat("0", empresaDocumentos()) + ".img";
  std::ofstream f(arquivo, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(imagem->data()),
          static_cast<std::streamsize>(imagem->size()));
  f.close();
  if (f) logoConferencia_ = arquivo;
  return logoConferencia_;
}

std::string TF_eDoc::GetNomeDiretorioTemp() {
  // A folder of this window's own: two windows (or two sessions of one user) never write
  // over each other's downloads or joined files.
  if (pastaTemporaria_.empty()) {
    static std::atomic<unsigned> sequencia{0};
    const std::string pasta = DiretorioTemporario() + "eDoc_" + std::to_string(::getpid()) + "_" +
                              std::to_string(++sequencia) + "/";
    std::error_code ec;
    std::filesystem::create_directories(pasta, ec);
    if (ec) throw rtl::Exception("Não foi possível criar a pasta temporária " + pasta + ".");
    pastaTemporaria_ = pasta;
  }
  return pastaTemporaria_;
}

void TF_eDoc::setarTarjaConferencia(bool cancelada) {
  print::TReportBand& h = Relatorio->Groups.front().Header;
  const char* textos[] = {"Documento", cancelada ? " " : "para",
                          cancelada ? "Cancelado" : "Conferência"};
  const char* nomes[] = {"ppLabel75", "ppLabel76", "ppLabel77"};
  for (int i = 0; i < 3; ++i)
    if (TReportElement* e = h.Find(nomes[i])) e->Text = textos[i];
}

void TF_eDoc::emitirConferencia(print::TReport& relatorio, bool imprime) {
  if (imprime)
    print::ImprimeRelatorio(relatorio.Prepare(), impressoraSelecionada());
  else
    VisualizaRelatorio(relatorio);
}

// ------------------------------------------------------------------ server PDFs

std::string TF_eDoc::baixarPDF(const std::string& resposta, const std::string& nomeArquivo) {
  return BaixaPDFManager(Manager, resposta, GetNomeDiretorioTemp() + NomeArquivoValido(nomeArquivo));
}

std::string TF_eDoc::pdfDocumento(const std::string& caminho, const std::string& nomeArquivo) {
  return baixarPDF(Manager.Get(urlManager(caminho)), nomeArquivo);
}

std::string TF_eDoc::caminhoImpressaoNFSe(data::TDataSet& nota) {
  if (!Q_Parametros->Active()) AbreParametrosEmpresa(empresaDocumentos());
  return "/ManagerAPIWeb/nfse/imprime?NomeCidade=" + CodificaURL(Campo(*Q_Parametros, "CIDADE")) +
         "&NumRPS=" + CodificaURL(Campo(nota, "NUMERO_DOCUMENTO")) +
         "&SerieRPS=" + CodificaURL(Campo(nota, "SERIE")) +
         "&ChaveNota=" + CodificaURL(Campo(nota, "CHAVE_ACESSO"));
}

std::string TF_eDoc::unirPDFs(const std::vector<std::string>& arquivos,
                              const std::string& prefixo) {
  const std::string destino =
      GetNomeDiretorioTemp() + prefixo + rtl::FormatDateTime("ddmmyyyyhhnnss", rtl::Now()) + ".pdf";
  print::JuntaPdf(arquivos, destino);
  return destino;
}

// ------------------------------------------------------------------ buttons

void TF_eDoc::btnImprimeClick(TObject*) {
  imprimeFacade();
}

void TF_eDoc::btnPreviewClick(TObject*) {
  previewFacade();
}

void TF_eDoc::btnExportaClick(TObject*) {
  exportarXmlFacade();
}

namespace {

using saidas::DocumentoDestinado;
using saidas::Junta;
using saidas::TBotoesDesligados;

void AvisoFechamento(const std::string& naoImpressos, int impressos) {
  if (naoImpressos.empty()) {
    MessageDlg("Documentos impressos na impressora padrão!", mtInformation, {mbOK});
    return;
  }
  std::string texto = "Os Documentos " + naoImpressos +
                      " não serão impressos pois não se encontram Autorizados, Cancelados ou "
                      "Denegados!";
  if (impressos > 0) texto += "\rOS outros Documentos Selecionados foram impressos!";
  MessageDlg(texto, mtWarning, {mbOK});
}

}  // namespace

void TF_eDoc::gerenciarDocumentoDestinado() {
  RichProgresso->Clear();
  data::TQuery& d = *Q_NotasDestinadas;
  const std::string chave = Campo(d, "chave_acesso_nfe");
  if (vTipo == "Exportar") {
    Q_XMLMDeExportados->Close();
    Q_XMLMDeExportados->ParamByName("chave")->SetAsString(chave);
    Q_XMLMDeExportados->Open();
    if (Q_XMLMDeExportados->IsEmpty()) {
      exibirLog("Documento eletrônico ainda não disponibilizado pela Sefaz...", clRed);
      return;
    }
    TSaveDialog salvar(this);
    salvar.SetName("SalvarXMLDFe");
    salvar.Filter = "Xml Files (.xml)|.xml";
    salvar.FileName = NomeArquivoValido(Campo(*Q_XMLMDeExportados, "ARQUIVO_ZIP_NOME") + ".xml");
    if (!salvar.Execute()) return;
    data::TField* blob = Q_XMLMDeExportados->FieldByName("ARQUIVO_XML");
    const std::string xml = blob->AsString();
    std::ofstream f(salvar.FileName, std::ios::binary | std::ios::trunc);
    f.write(xml.data(), static_cast<std::streamsize>(xml.size()));
    f.close();
    if (!f) throw rtl::Exception("Não foi possível gravar o arquivo " + salvar.FileName + ".");
    exibirLog("Documento eletrônico salvo na pasta selecionada...", clGreen);
    return;
  }
  const std::string especie = rtl::UpperCase(Campo(d, "especie"));
  const bool nfe = especie == "NFE";
  if (!nfe && especie != "CTE") return;
  exibirLog("Buscando documento eletrônico...", clBlack);
  exibirLog(std::string(nfe ? "Realizando download da NF-e " : "Realizando download da CT-e ") +
                Campo(d, "nota_entrada") + " ...",
            clBlack);
  const std::string base = std::string("/ManagerAPIWeb/") + (nfe ? "nfe" : "cte") +
                           "/imprime?ChaveNota=" + CodificaURL(chave);
  if (vTipo == "Visualizar") {
    const std::string resposta =
        Manager.Get(urlManager(base + (nfe ? "&url=1&ModoImpressao=PDF" : "&url=1")));
    if (rtl::UpperCase(resposta).find("EXCEPTION") != std::string::npos) {
      exibirLog(rtl::Trim(resposta), clRed);
      return;
    }
    const std::string pdf = baixarPDF(resposta, chave + ".pdf");
    exibirLog("Donwload realizado com sucesso, abrindo arquivo ...", clGreen);
    AbreArquivo(unirPDFs({pdf}, nfe ? "Danfe" : "Dactes"));
  } else {
    const std::string resposta = Manager.Get(
        urlManager(base + (nfe ? "&Impressora=" + CodificaURL(impressoraSelecionada()) +
                                     "&ModoImpressao=Impressora&quantidade=1&Url=0"
                               : "&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1")));
    if (rtl::UpperCase(resposta).find("EXCEPTION") != std::string::npos) {
      exibirLog(rtl::Trim(resposta), clRed);
      return;
    }
    MessageDlg("Documento impresso na impressora padrão!", mtInformation, {mbOK});
  }
}

void TF_eDoc::imprimeFacade() {
  if (DocumentoDestinado(*this)) {
    vTipo = "Imprimir";
    try {
      gerenciarDocumentoDestinado();
    } catch (const rtl::EAbort&) {
      throw;
    } catch (const rtl::Exception& e) {
      exibirLog(e.what(), clRed);
    }
    return;
  }
  TBotoesDesligados botoes(*this);
  // Manifests and CT-e: each selected one printed at the server's printer, except those in
  // normal emission that are not in one of the printable situations.
  auto imprimeNoServidor = [&](data::TQuery* selecao, const char* situacao,
                               const std::string& imprimiveis, const char* numero,
                               const std::string& rota, const std::string& opcoes) {
    if (selecao->IsEmpty()) {
      MessageDlg("Nenhum Documento Selecionado para ser Impresso!", mtWarning, {mbOK});
      return;
    }
    std::string naoImpressos;
    int impressos = 0;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
      const std::string s = Campo(*selecao, situacao);
      if (Inteiro(*selecao, "FORMA_EMISSAO") == 1 &&
          (s.size() != 1 || imprimiveis.find(s) == std::string::npos)) {
        Junta(naoImpressos, Campo(*selecao, numero));
        continue;
      }
      validaException(Manager.Get(urlManager(
          rota + "?ChaveNota=" + CodificaURL(Campo(*selecao, "CHAVE_ACESSO")) + opcoes)));
      ++impressos;
    }
    AvisoFechamento(naoImpressos, impressos);
  };
  if (abaMDFeAtiva()) {
    imprimeNoServidor(selecionarMDFe(), "SITUACAO_MDFE", "EAC", "NUMERO_MDFE",
                      "/ManagerAPIWeb/mdfe/imprime",
                      "&Impressora=" + CodificaURL(impressoraSelecionada()) +
                          "&ModoImpressao=Impressora&quantidade=1&Url=0");
    return;
  }
  if (abaCTeAtiva()) {
    imprimeNoServidor(selecionarCTe(), "SITUACAO", "AC", "NUMERO_DOCUMENTO",
                      "/ManagerAPIWeb/cte/imprime",
                      "&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1");
    return;
  }
  try {
    LimpaClausulaIn(5);
    data::TQuery* selecao = selecionarNFe();
    if (selecao->IsEmpty()) {
      MessageDlg("Nenhum Documento Selecionado para ser Impresso!", mtWarning, {mbOK});
      return;
    }
    configurarImpressaoUnidadeTributada();
    const bool nfse = abaNFSeAtiva();
    if (!Q_Parametros->Active()) AbreParametrosEmpresa(empresaDocumentos());
    std::string naoImpressos;
    int impressos = 0;
    std::vector<std::string> arquivos;
    selecao->First();
    const bool pdf = Inteiro(*selecao, "IMPRIME_DOCUMENTO_PDF") != 0;
    for (; !selecao->Eof(); selecao->Next()) {
      const std::string s = Campo(*selecao, "SITUACAO");
      const bool aceito = !(Inteiro(*selecao, "FORMA_EMISSAO") == 1 && s != "A");
      const std::string chave = Campo(*selecao, "CHAVE_ACESSO");
      if (pdf) {
        if (!aceito) {
          InsereClausulaIn(5, selecao->FieldByName("ID_NOTA_FISCAL")->Value());
          continue;
        }
        arquivos.push_back(nfse ? pdfDocumento(caminhoImpressaoNFSe(*selecao) + "&url=1",
                                               Campo(*selecao, "NUMERO_DOCUMENTO") + ".pdf")
                                : pdfDocumento("/ManagerAPIWeb/nfe/imprime?ChaveNota=" +
                                                   CodificaURL(chave) + "&url=1&ModoImpressao=PDF",
                                               chave + ".pdf"));
        ++impressos;
        continue;
      }
      if (!aceito) {
        if (s == "C" && Inteiro(*selecao, "NFE_TARJA_CANCELADA") == 1) {
          InsereClausulaIn(5, selecao->FieldByName("ID_NOTA_FISCAL")->Value());
          ++impressos;
        } else {
          Junta(naoImpressos, Campo(*selecao, "NUMERO_DOCUMENTO"));
        }
        continue;
      }
      const std::string destino = "&Impressora=" + CodificaURL(impressoraSelecionada()) +
                                  "&ModoImpressao=Impressora&quantidade=1&Url=0";
      validaException(Manager.Get(urlManager(
          (nfse ? caminhoImpressaoNFSe(*selecao) : "/ManagerAPIWeb/nfe/imprime?ChaveNota=" + CodificaURL(chave)) +
          destino)));
      ++impressos;
    }
    if (!arquivos.empty()) ImprimeArquivo(unirPDFs(arquivos, "Danfe"));
    AvisoFechamento(naoImpressos, impressos);
    selecao->First();
    if (Campo(*selecao, "SITUACAO") == "C" && Inteiro(*selecao, "NFE_TARJA_CANCELADA") == 1) {
      Reabre(*Q_DanfeConferencia);
      if (!Q_DanfeConferencia->IsEmpty()) {
        setarTarjaConferencia(true);
        emitirConferencia(*Relatorio, true);
      }
    }
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    // The server's refusal ends the printing; the clerk sees why in the log.
    exibirLog(e.what(), clRed);
  }
}

void TF_eDoc::previewFacade() {
  if (DocumentoDestinado(*this)) {
    vTipo = "Visualizar";
    try {
      gerenciarDocumentoDestinado();
    } catch (const rtl::EAbort&) {
      throw;
    } catch (const rtl::Exception& e) {
      exibirLog(e.what(), clRed);
    }
    return;
  }
  TBotoesDesligados botoes(*this);
  if (abaCTeAtiva())
    previewCTe();
  else if (abaMDFeAtiva())
    previewMDFe();
  else if (abaNFSeAtiva())
    previewNFSe();
  else
    previewNFe();
}

void TF_eDoc::previewNFe() {
  LimpaClausulaIn(5);
  data::TQuery* selecao = selecionarNFe();
  if (selecao->IsEmpty()) {
    MessageDlg("Nenhum Documento Selecionado para ser Impresso!", mtWarning, {mbOK});
    return;
  }
  const bool nfse = abaNFSeAtiva();
  try {
    configurarImpressaoUnidadeTributada();
    if (!nfse) exibirLog("Buscando documentos eletrônicos...", clBlack);
    if (!Q_Parametros->Active()) AbreParametrosEmpresa(empresaDocumentos());
    sDanfes.clear();
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
      const std::string s = Campo(*selecao, "SITUACAO");
      const std::string numero = Campo(*selecao, "NUMERO_DOCUMENTO");
      if (Inteiro(*selecao, "FORMA_EMISSAO") == 1 && s != "A") {
        InsereClausulaIn(5, selecao->FieldByName("ID_NOTA_FISCAL")->Value());
        continue;
      }
      const std::string chave = Campo(*selecao, "CHAVE_ACESSO");
      if (!nfse) {
        exibirLog("Realizando download da NF-e " + numero + " ...", clBlack);
        Application->ProcessMessages();
      }
      // A document the server does not give leaves only itself out of the joined file.
      try {
        sDanfes.push_back(
            nfse ? pdfDocumento("/ManagerAPIWeb/nfse/imprime?NomeCidade=" +
                                    CodificaURL(Campo(*Q_Parametros, "CIDADE")) +
                                    "&NumRPS=" + CodificaURL(numero) +
                                    "&SerieRPS=" + CodificaURL(Campo(*selecao, "SERIE")) +
                                    "&ChaveNota=" + CodificaURL(chave) + "&url=1",
                                numero + ".pdf")
                 : pdfDocumento("/ManagerAPIWeb/nfe/imprime?ChaveNota=" + CodificaURL(chave) +
                                    "&url=1&ModoImpressao=PDF",
                                chave + ".pdf"));
      } catch (const rtl::EAbort&) {
        throw;
      } catch (const rtl::Exception& e) {
        exibirLog(std::string(nfse ? "NFS-e " : "NF-e ") + numero + ": " + e.what(), clRed);
      }
    }
    if (!sDanfes.empty()) {
      if (!nfse) exibirLog("Donwload realizado com sucesso, abrindo arquivo ...", clBlack);
      AbreArquivo(unirPDFs(sDanfes, "Danfe"));
    }
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    exibirLog(e.what(), clRed);
  }
  data::TQuery& conferencia = nfse ? *Q_DanfeConferenciaNFSe : *Q_DanfeConferencia;
  Reabre(conferencia);
  if (conferencia.IsEmpty()) return;
  if (nfse) {
    emitirConferencia(*RelatorioNFSe, false);
    return;
  }
  bool cancelada = false;
  for (conferencia.First(); !conferencia.Eof(); conferencia.Next()) {
    if (Campo(conferencia, "SITUACAO") != "C") continue;
    if (Inteiro(conferencia, "NFE_TARJA_CANCELADA") == 0) {
      MessageDlg("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!",
                 mtWarning, {mbOK});
      return;
    }
    cancelada = true;
  }
  setarTarjaConferencia(cancelada);
  emitirConferencia(*Relatorio, false);
}

void TF_eDoc::previewNFSe() {
  previewNFe();
}

void TF_eDoc::previewCTe() {
  LimpaClausulaIn(5);
  LimpaClausulaIn(25);
  contadorPaginasDacte = 0;
  data::TQuery* selecao = selecionarCTe();
  if (selecao->IsEmpty()) {
    MessageDlg("Nenhum Documento Selecionado para ser Impresso!", mtWarning, {mbOK});
    return;
  }
  std::vector<std::string> arquivos;
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    const std::string s = Campo(*selecao, "SITUACAO");
    if (s != "A" && s != "C" && Inteiro(*selecao, "FORMA_EMISSAO") != 5) {
      InsereClausulaIn(Inteiro(*selecao, "DOCUMENTO_MANUAL") == 1 ? 25 : 5,
                       selecao->FieldByName("ID_CTE")->Value());
      continue;
    }
    const std::string chave = Campo(*selecao, "CHAVE_ACESSO");
    try {
      arquivos.push_back(pdfDocumento(
          "/ManagerAPIWeb/cte/imprime?ChaveNota=" + CodificaURL(chave) + "&url=1", chave + ".pdf"));
    } catch (const rtl::EAbort&) {
      throw;
    } catch (const rtl::Exception& e) {
      exibirLog("CT-e " + Campo(*selecao, "NUMERO_DOCUMENTO") + ": " + e.what(), clRed);
    }
  }
  if (!arquivos.empty()) AbreArquivo(unirPDFs(arquivos, "Dactes"));
  for (int manual : {0, 1}) {
    Q_DacteConferencia->Close();
    Q_DacteConferencia->ParamByName("manual")->SetAsInteger(manual);
    Q_DacteConferencia->Open();
    contadorPaginasDacte = 0;
    if (!Q_DacteConferencia->IsEmpty())
      emitirConferencia(manual == 0 ? *DacteConferencia : *ppRCT, false);
  }
}

// ------------------------------------------------------------------ XML export

void TF_eDoc::exportarXmlFacade() {
  if (DocumentoDestinado(*this)) {
    vTipo = "Exportar";
    try {
      gerenciarDocumentoDestinado();
    } catch (const rtl::EAbort&) {
      throw;
    } catch (const rtl::Exception& e) {
      exibirLog(e.what(), clRed);
    }
    return;
  }
  data::TQuery* selecao =
      abaMDFeAtiva() ? selecionarMDFe() : abaCTeAtiva() ? selecionarCTe() : selecionarNFe();
  if (abaMDFeAtiva()) {
    verificaSelecaoExportaXMLMDFe(selecao);
  } else if (abaCTeAtiva()) {
    verificaSelecaoExportaXMLCTe(selecao);
  } else if (!verificaSelecaoExportaXml(selecao)) {
    return;
  }
  if (MessageDlg("Deseja realmente Exportar o XML?", mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  std::string pasta;
  if (!SelectDirectory("Selecione a pasta", "", pasta) || pasta.empty()) return;
  TBotoesDesligados botoes(*this);
  try {
    RichProgresso->Clear();
    const int ignorados = gerenciaExportacao(selecao, pasta);
    exibirLog("", clBlack);
    // A document left out is not reported as exported.
    if (ignorados == 0)
      exibirLog("Xml gerado com Sucesso no caminho: " + pasta, clGreen);
    else if (ignorados < selecao->RecordCount())
      exibirLog("Xml gerado no caminho: " + pasta + ", exceto de " + std::to_string(ignorados) +
                    " documento(s) indicados em vermelho.",
                clBlack);
    else
      exibirLog("Nenhum XML foi gravado.", clRed);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    exibirLog(std::string(" ") + e.what(), clRed);
  }
}

bool TF_eDoc::exportarXMLCTe(const std::string& chave, const std::string& pasta) {
  try {
    exibirLog("Recuperando XML", clBlack);
    if (!Q_Parametros->Active()) AbreParametrosEmpresa(empresaDocumentos());
    const std::string resposta = Manager.Get(urlManager(
        "/ManagerAPIWeb/cte/xml?Grupo=" + CodificaURL(Campo(*Q_Parametros, "EDOC_GRUPO")) +
        "&CNPJ=" + CodificaURL(ApenasDigitos(Campo(*Q_Parametros, "CNPJ"))) +
        "&chavenota=" + CodificaURL(chave)));
    validaException(resposta);
    return gravarXmlExportado(resposta, "cteProc", pasta + "/" + chave + ".xml", "CT-e " + chave);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    MessageDlg(std::string("Problemas ao exportar XML!\r") + e.what(), mtError, {mbOK});
    habilitarBotoes(true, true);
    throw rtl::Exception(std::string("Problemas ao exportar XML!\r") + e.what());
  }
}

// ------------------------------------------------------------------ e-mail

void TF_eDoc::reenviarEmailFacade() {
  if (abaMDFeAtiva()) {
    reenviarEmailMDFeFacade();
    return;
  }
  if (abaCTeAtiva()) {
    data::TQuery* selecao = selecionarCTe();
    verificaSelecaoReenviarEmailCTe(selecao);
    if (MessageDlg("Deseja reenviar o email da CTe?", mtConfirmation, {mbYes, mbNo}) != mrYes)
      return;
    RichProgresso->Clear();
    TBotoesDesligados botoes(*this);
    gerenciaReenvioEmailsCte(selecao);
    return;
  }
  if (abaNFSeAtiva()) {
    gerenciaReenvioemailsNFSe(selecionarNFSe());
    return;
  }
  data::TQuery* selecao = selecionarNFe();
  if (!verificaSelecaoReenviarEmail(selecao)) return;
  if (MessageDlg("Deseja reenviar o email da nota Fiscal eletrônica?", mtConfirmation,
                 {mbYes, mbNo}) != mrYes)
    return;
  {
    TBotoesDesligados botoes(*this);
    gerenciaReenvioemails(selecao);
  }
  data::TQuery boleto(&Database1());
  boleto.SetSQLText(
      "SELECT NVL(MAX(ENVIAR_EMAIL_BOLETO),0) ENVIAR FROM ZELTA_FIN.PARAMETROS"
      " WHERE CODIGO_EMPRESA = :E");
  boleto.ParamByName("E")->SetAsFloat(empresaDocumentos());
  boleto.Open();
  if (boleto.FieldByName("ENVIAR")->AsInteger() == 1 &&
      MessageDlg("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?", mtConfirmation,
                 {mbYes, mbNo}) == mrYes)
    reenviarBoletosNFe(selecao);
}

void TF_eDoc::reenviarBoletosNFe(data::TQuery* selecao) {
  gerarBoletosNotas(selecao, opReenviar);
}

void TF_eDoc::gerenciaReenvioEmailsCte(data::TQuery* selecao) {
  struct TDestino {
    std::string chave, nome, numero;
    double entidade;
  };
  std::vector<TDestino> destinos;
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    data::TQuery q(&Database1());
    // The addressee is the party of the CT-e's payer role.
    q.SetSQLText(
        "SELECT CASE C.TOMADOR_PAPEL WHEN 0 THEN C.ID_REMETENTE WHEN 1 THEN C.ID_EXPEDIDOR\n"
        "            WHEN 2 THEN C.ID_RECEBEDOR WHEN 3 THEN C.ID_DESTINATARIO\n"
        "            WHEN 4 THEN C.ID_TOMADOR ELSE 0 END ID_ENTIDADE,\n"
        "       CASE C.TOMADOR_PAPEL WHEN 0 THEN R.NOME WHEN 1 THEN X.NOME\n"
        "            WHEN 2 THEN RC.NOME WHEN 3 THEN D.NOME WHEN 4 THEN T.NOME END NOME\n"
        "  FROM ZELTA_FIS.CTE C\n"
        "  LEFT JOIN ZELTA_VEN.ENTIDADE R ON R.ID_ENTIDADE = C.ID_REMETENTE\n"
        "  LEFT JOIN ZELTA_VEN.ENTIDADE X ON X.ID_ENTIDADE = C.ID_EXPEDIDOR\n"
        "  LEFT JOIN ZELTA_VEN.ENTIDADE RC ON RC.ID_ENTIDADE = C.ID_RECEBEDOR\n"
        "  LEFT JOIN ZELTA_VEN.ENTIDADE D ON D.ID_ENTIDADE = C.ID_DESTINATARIO\n"
        "  LEFT JOIN ZELTA_VEN.ENTIDADE T ON T.ID_ENTIDADE = C.ID_TOMADOR\n"
        " WHERE C.ID_CTE = :ID_CTE");
    q.ParamByName("ID_CTE")->SetValue(selecao->FieldByName("ID_CTE")->Value());
    q.Open();
    destinos.push_back({Campo(*selecao, "CHAVE_ACESSO"), Campo(q, "NOME"),
                        Campo(*selecao, "NUMERO_DOCUMENTO"),
                        q.IsEmpty() || q.FieldByName("ID_ENTIDADE")->IsNull()
                            ? 0
                            : q.FieldByName("ID_ENTIDADE")->AsFloat()});
  }
  for (const TDestino& d : destinos) enviarEmailCTe(d.chave, d.nome, d.numero, d.entidade);
}

void TF_eDoc::enviarEmailCTe(const std::string& chave, const std::string& nome,
                             const std::string& numero, double entidade) {
  enviarEmailEletronico(
      chave, entidade, "Envio de Conhecimento Transporte Eletrônico CT-e: " + numero,
      "Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico",
      "Não existe email cadastrado para destinatário: " + nome + ", cte :" + numero,
      "/ManagerAPIWeb/cte/email", "! CTe: " + numero + " ! Destinatário :" + nome, false);
}

void TF_eDoc::enviarEmailEletronico(const std::string& chave, double entidade,
                                    const std::string& assunto, const std::string& texto,
                                    const std::string& semEmail, const std::string& caminho,
                                    const std::string& sufixo, bool mantemExtras) {
  try {
    exibirLog("Configurando envio de email...", clBlack);
    exibirLog("Carregando parâmetros...", clBlack);
    Q_email->Close();
    Q_email->ParamByName("ID_ENTIDADE")->SetAsFloat(entidade);
    Q_email->Open();
    if (Q_email->IsEmpty()) {
      exibirLog(semEmail, clRed);
      return;
    }
    for (; !Q_email->Eof(); Q_email->Next()) {
      const TCamposFormulario campos = {{"EmailDestinatario", Campo(*Q_email, "EMAIL")},
                                        {"ChaveNota", chave},
                                        {"EmailCCo", ""},
                                        {"EmailCC", ""},
                                        {"Assunto", assunto},
                                        {"Texto", texto},
                                        {"AnexaPDF", "1"}};
      exibirLog("Enviando email...", clBlack);
      const std::string resposta = Manager.Post(urlManager(caminho), campos, TCodificacaoCorpo::W);
      exibirLog("Recuperando retorno...", clBlack);
      validaException(resposta);
      exibirLog(rtl::Trim(SubstituiTexto(resposta, "OK,", "")) + sufixo, clGreen);
    }
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    habilitarBotoes(true, mantemExtras);
    exibirLog(e.what(), clRed);
  }
}
