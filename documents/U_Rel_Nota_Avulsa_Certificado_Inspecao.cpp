#include "documents/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include "frame/reports/ChamadaExportacao.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

TF_Rel_Nota_Avulsa_Certificado_Inspecao* F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr;

namespace {

constexpr int kMantem = -1;
constexpr int kSeis = print::Seis, kOito = print::Oito;
constexpr int k17 = print::S17cpp;

// Names of older configurations that bind no printout of this module but still set a page;
// the layouts' own pages are the printouts' (PaginaGuiaTransito, PaginaCertificado).
constexpr TGeometriaCertificado kGuias[] = {
    {"ex_impressao_guia_transito_marvex_dravim", 51, 136, kMantem, kMantem, 0},
    {"ex_ImpressaoGuiaTransitoglavin", 48, 133, kSeis, k17, 0},
    // Edible: 63 × 140 at eight lines; inedible: 44 × 136 at six.
    {"ex_impressao_guia_transito_zqv_beef", 44, 136, kSeis, k17, 1},
};

constexpr TGeometriaCertificado kCertificados[] = {
    {"ex_impressao_certificado_sanitario_salvenor", 51, kMantem, kMantem, kMantem, 0},
    {"ex_impressao_certificado_sanitario_marvex_dravim", 51, kMantem, kMantem, kMantem, 0},
    {"ex_ImpressaoCertificadoSanitarioglavin", 48, 133, kSeis, k17, 0},
    {"ex_impressao_certificado_sanitario_zqv_beef", 44, 136, kSeis, k17, 0},
};

std::string Configuracao(const char* chave) {
  const rtl::Variant v = LeConfiguracao(chave);
  return v.IsNull() ? std::string() : rtl::Trim(v.AsString());
}

// The product summary of one invoice; with the product-and-SIF code first and no issue date
// for the Zorvel layouts.
std::string SqlResumo(bool zorvel) {
  const std::string sif = zorvel ? "I.CODIGO_PRODUTO || '/' || E.SIF CODIGO_PRODUTO_SIF,\n" : "";
  const std::string grupoSif = zorvel ? "I.CODIGO_PRODUTO || '/' || E.SIF, " : "";
  return "SELECT R.*,\n"
         "       CASE WHEN R.NOTA_INI = R.NOTA_FIM THEN TO_CHAR(R.NOTA_INI)\n"
         "            ELSE TO_CHAR(R.NOTA_INI) || ' a ' || TO_CHAR(R.NOTA_FIM) END NOTAS,\n"
         "       CASE WHEN R.CONSIGNATARIO_INI = R.CONSIGNATARIO_FIM THEN R.CONSIGNATARIO_INI\n"
         "            ELSE 'DIVERSOS' END CONSIGNATARIO,\n"
         "       CASE WHEN R.DESTINO_INI = R.DESTINO_FIM THEN R.DESTINO_INI ELSE 'DIVERSOS' END DESTINO,\n"
         "       CASE WHEN R.ENDERECO_DESTINO_INI = R.ENDERECO_DESTINO_FIM THEN R.ENDERECO_DESTINO_INI\n"
         "            ELSE 'DIVERSOS' END ENDERECO_DESTINO,\n"
         "       CASE WHEN R.PRODUTO IS NULL THEN R.VOLUME1 ELSE R.VOLUME2 END NATUREZA_VOLUME\n"
         "  FROM (\n"
         "SELECT " + sif +
         "       NVL(P.DESCRICAO_CERTIFICADO, I.DESCRICAO) DESCRICAO, I.CODIGO_UNIDADE_MEDIDA VOLUME1,\n"
         "       E.CIDADE || ' - ' || E.UF PONTO_EMBARQUE, E.CIDADE, E.ENDERECO ENDERECO_ORIGEM,\n"
         "       E.RAZAO_SOCIAL REMETENTE, E.RAZAO_SOCIAL EMBARCADOR, NVL(MAX(N.MARCA), ' ') MARCA,\n"
         "       MIN(C.RAZAO_SOCIAL) CONSIGNATARIO_INI, MAX(C.RAZAO_SOCIAL) CONSIGNATARIO_FIM,\n"
         "       E.ESTABELECIMENTO_ORIGEM,\n"
         "       MIN(C.CIDADE || ' - ' || C.UF) DESTINO_INI, MAX(C.CIDADE || ' - ' || C.UF) DESTINO_FIM,\n"
         "       MIN(C.ENDERECO || ' ' || C.NUMERO) ENDERECO_DESTINO_INI,\n"
         "       MAX(C.ENDERECO || ' ' || C.NUMERO) ENDERECO_DESTINO_FIM,\n"
         "       (SELECT MIN(N2.NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA N2\n"
         "         WHERE N2.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA) NOTA_INI,\n"
         "       (SELECT MAX(N2.NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA N2\n"
         "         WHERE N2.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA) NOTA_FIM,\n"
         "       SUM(I.QUANTIDADE) QUANTIDADE, SUM(I.PESO) PESO,\n" +
         (zorvel ? "" : "       N.DATA_EMISSAO,\n") +
         "       (SELECT COUNT(*) FROM (SELECT DISTINCT NVL(P3.DESCRICAO_CERTIFICADO, I3.DESCRICAO),\n"
         "               I3.CODIGO_UNIDADE_MEDIDA, P3.ESPECIE_VOLUME, I3.CODIGO_PRODUTO\n"
         "          FROM ZELTA_MAT.ITEM_NOTA_SERVICO I3\n"
         "          LEFT JOIN ZELTA_VEN.PRODUTO P3 ON P3.CODIGO_PRODUTO = I3.CODIGO_PRODUTO\n"
         "         WHERE I3.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA) G) QUANTIDADE_TOTAL,\n"
         "       (SELECT SUM(I4.PESO) FROM ZELTA_MAT.ITEM_NOTA_SERVICO I4\n"
         "         WHERE I4.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA) PESO_TOTAL,\n"
         "       P.ESPECIE_VOLUME VOLUME2, E.SIF, I.CODIGO_PRODUTO PRODUTO, N.NOTA_SAIDA\n"
         "  FROM ZELTA_MAT.NOTA_SAIDA N\n"
         "  JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
         "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
         "  JOIN ZELTA_MAT.ITEM_NOTA_SERVICO I ON I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
         "  LEFT JOIN ZELTA_VEN.PRODUTO P ON P.CODIGO_PRODUTO = I.CODIGO_PRODUTO\n"
         " WHERE N.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA AND N.SITUACAO = 'I'\n"
         " GROUP BY " + grupoSif +
         "NVL(P.DESCRICAO_CERTIFICADO, I.DESCRICAO), I.CODIGO_UNIDADE_MEDIDA, E.CIDADE, E.UF,\n"
         "          E.ENDERECO, E.RAZAO_SOCIAL, E.ESTABELECIMENTO_ORIGEM, P.ESPECIE_VOLUME,\n"
         "          I.CODIGO_PRODUTO, N.NOTA_SAIDA, E.SIF" + (zorvel ? "" : ", N.DATA_EMISSAO") +
         ") R\n"
         " ORDER BY R.DESCRICAO";
}

TEdit* Campo(TForm* dono, const char* nome, const std::string& rotulo, int x, int y, int w,
             const std::string& texto = "", bool maiusculas = false) {
  auto* l = new TLabel(dono);
  l->SetParent(dono);
  l->SetCaption(rotulo);
  l->SetBounds(x, y - 16, w + 60, 16);
  auto* e = new TEdit(dono);
  e->SetName(nome);
  e->SetParent(dono);
  e->SetBounds(x, y, w, 22);
  e->SetText(texto);
  if (maiusculas) e->SetCharCase(ecUpperCase);
  return e;
}

}  // namespace

const TGeometriaCertificado* GeometriaGuiaTransito(const std::string& nome) {
  if (const TGeometriaCertificado* g = PaginaGuiaTransito(nome)) return g;
  return ProcuraPagina(kGuias, nome);
}

const TGeometriaCertificado* GeometriaCertificado(const std::string& nome) {
  if (const TGeometriaCertificado* g = PaginaCertificado(nome)) return g;
  return ProcuraPagina(kCertificados, nome);
}

int ProdutoComestivelNota(double sequencialNotaSaida) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT DISTINCT NVL(P.COMESTIVEL, 0) COMESTIVEL\n"
      "  FROM ZELTA_MAT.ITEM_NOTA_SERVICO I\n"
      "  JOIN ZELTA_VEN.PRODUTO P ON P.CODIGO_PRODUTO = I.CODIGO_PRODUTO\n"
      " WHERE I.SEQUENCIAL_NOTA_SAIDA = :NOTA");
  q.ParamByName("NOTA")->SetAsFloat(sequencialNotaSaida);
  q.Open();
  if (q.IsEmpty()) {
    MessageDlg("Não há produtos para imprimir!", mtError, {mbOK});
    rtl::Abort();
  }
  const int comestivel = static_cast<int>(q.Fields()[0]->AsInteger());
  q.Next();
  if (!q.Eof()) {
    MessageDlg(
        "A nota tem produtos comestíveis e não comestíveis: emita um documento para cada tipo "
        "de produto!",
        mtError, {mbOK});
    rtl::Abort();
  }
  return comestivel;
}

TF_Rel_Nota_Avulsa_Certificado_Inspecao::TF_Rel_Nota_Avulsa_Certificado_Inspecao(
    TComponent* AOwner)
    : TF_Print_Form(AOwner) {
  SetName("F_Rel_Nota_Avulsa_Certificado_Inspecao");
  SetCaption("Parâmetros de Impressão do Certificado / Guia");
  SetBorderStyle(bsSingle);
  SetClientWidth(520);
  SetClientHeight(444);
  rgTipoDocumento = new TRadioGroup(this);
  rgTipoDocumento->SetName("rgTipoDocumento");
  rgTipoDocumento->SetParent(this);
  rgTipoDocumento->SetCaption("Tipo Documento");
  rgTipoDocumento->SetBounds(10, 40, 500, 58);
  rgTipoDocumento->SetColumns(2);
  rgTipoDocumento->Items()->Add("Guia Trânsito");
  rgTipoDocumento->Items()->Add("Certificado Sanitário");
  edSerie = Campo(this, "edSerie", "Série", 10, 126, 60, "1");
  edGrau1 = Campo(this, "edGrau1", "Graus", 90, 126, 50, "0");
  edGrau2 = Campo(this, "edGrau2", "", 145, 126, 80, "GRAUS");
  auto* lblVias = new TLabel(this);
  lblVias->SetParent(this);
  lblVias->SetCaption("Vias");
  lblVias->SetBounds(240, 110, 60, 16);
  edVias = new TNumEdit(this);
  edVias->SetName("edVias");
  edVias->SetParent(this);
  edVias->SetBounds(240, 126, 60, 22);
  edVias->SetDecimals(0);
  edVias->SetShowSeparator(true);
  edVias->SetValue(3);
  auto* lblHora = new TLabel(this);
  lblHora->SetParent(this);
  lblHora->SetCaption("Hora Lacre");
  lblHora->SetBounds(320, 110, 90, 16);
  AdrockDateTimeEdit3 = new TDateTimePicker(this);
  AdrockDateTimeEdit3->SetName("AdrockDateTimeEdit3");
  AdrockDateTimeEdit3->SetParent(this);
  AdrockDateTimeEdit3->SetKind(dtkTime);
  AdrockDateTimeEdit3->SetBounds(320, 126, 90, 22);
  AdrockDateTimeEdit3->SetDateTime(rtl::TDateTime{0});
  edNumeroLacre = Campo(this, "edNumeroLacre", "Número Lacre", 10, 174, 200);
  edtEstabelecimentoOrigem =
      Campo(this, "edtEstabelecimentoOrigem", "Estabelecimento de Origem", 220, 174, 290, "", true);
  edMeioTransporte = Campo(this, "edMeioTransporte", "Meio Transporte", 10, 222, 200, "", true);
  edPlaca = Campo(this, "edPlaca", "Placa", 220, 222, 100, "", true);
  EdtSif = Campo(this, "EdtSif", "", 340, 222, 100);
  LblSIF = new TLabel(this);
  LblSIF->SetName("LblSIF");
  LblSIF->SetParent(this);
  LblSIF->SetCaption("SIF");
  LblSIF->SetBounds(340, 206, 100, 16);
  auto* lblObs = new TLabel(this);
  lblObs->SetParent(this);
  lblObs->SetCaption("Observações");
  lblObs->SetBounds(10, 254, 200, 16);
  Memo1 = new TMemo(this);
  Memo1->SetName("Memo1");
  Memo1->SetParent(this);
  Memo1->SetBounds(10, 270, 500, 160);
  TFont fixa = Memo1->Font();
  fixa.Name = "Courier New";
  Memo1->SetFont(fixa);

  auto consulta = [this](const char* nome, const std::string& sql) {
    auto* q = Own<data::TQuery>(this, nome, "TQuery", &Database1());
    q->SetSQLText(sql);
    return q;
  };
  Q_Relatorio = consulta("Q_Relatorio", SqlResumo(false));
  Q_RelatorioZorvel = consulta("Q_RelatorioZorvel", SqlResumo(true));
  Q_Parametro_Impressao = consulta(
      "Q_Parametro_Impressao",
      "SELECT NVL(SERIE_CERTIFICADO, '1') SERIE, NVL(GRAUS_CERTIFICADO, '0') GRAUS,\n"
      "       NVL(VIAS_CERTIFICADO, 3) VIAS, INFORMAR_NUMERO_SIF\n"
      "  FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_Verifica_Imprime_Dados = consulta(
      "Q_Verifica_Imprime_Dados",
      "SELECT IMPRIME_DADOS_CERTIFICADO, CODIGO_EMPRESA FROM ZELTA_VEN.PARAMETROS\n"
      " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");

  RDprint1.TamanhoQteLinhas = 44;
  RDprint1.TamanhoQteColunas = 142;
  RDprint1.TamanhoQteLPP = print::Seis;
  RDprint1.FonteTamanhoPadrao = print::S17cpp;
  RDprint1.PortaComunicacao = "LPT1";
  RDprint1.UsaGerenciadorImpr = true;
  RDprint1.TransliteraAcentos = true;
  RDprint1.Copias = 1;

  B_Visualiza->OnClick = [this](TObject* s) { B_VisualizaClick(s); };
  B_Imprime->OnClick = [this](TObject* s) { B_VisualizaClick(s); };
}

TF_Rel_Nota_Avulsa_Certificado_Inspecao::~TF_Rel_Nota_Avulsa_Certificado_Inspecao() {
  if (F_Rel_Nota_Avulsa_Certificado_Inspecao == this)
    F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr;
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::FormShow(TObject* Sender) {
  TF_Print_Form::FormShow(Sender);
  for (data::TQuery* q : {Q_Verifica_Imprime_Dados, Q_Parametro_Impressao}) {
    q->Close();
    q->ParamByName("CODIGO_EMPRESA")->SetAsFloat(CodigoEmpresa);
    q->Open();
  }
  if (!Q_Parametro_Impressao->IsEmpty()) {
    edSerie->SetText(Q_Parametro_Impressao->FieldByName("SERIE")->AsString());
    edGrau1->SetText(Q_Parametro_Impressao->FieldByName("GRAUS")->AsString());
    edVias->SetValue(Q_Parametro_Impressao->FieldByName("VIAS")->AsFloat());
  }
  const bool informaSif = !Q_Parametro_Impressao->IsEmpty() &&
                          Q_Parametro_Impressao->FieldByName("INFORMAR_NUMERO_SIF")->AsInteger() == 1;
  EdtSif->SetText("");
  EdtSif->SetVisible(informaSif);
  LblSIF->SetVisible(informaSif);
  if (informaSif) {
    data::TQuery q(&Database1());
    q.SetSQLText("SELECT SIF FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E");
    q.ParamByName("E")->SetValue(EmpresaAtual());
    q.Open();
    if (!q.IsEmpty() && !q.Fields()[0]->IsNull()) EdtSif->SetText(q.Fields()[0]->AsString());
  }
  Q_Parametro_Impressao->Close();
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::AplicaGeometria(const TGeometriaCertificado* g,
                                                               int linhas, int colunas) {
  if (!g) {
    if (linhas > 0) RDprint1.TamanhoQteLinhas = linhas;
    if (colunas > 0) RDprint1.TamanhoQteColunas = colunas;
    return;
  }
  int l = g->Linhas, c = g->Colunas, lpp = g->Lpp, fonte = g->Fonte;
  if (g->Comestivel) {
    layout_comestivel = VerificaProdutoComestivelNaoComestivel();
    if (g->Comestivel == 1 && layout_comestivel != 0) {
      l = 63;
      c = 140;
      lpp = kOito;
    }
  }
  if (l > 0) RDprint1.TamanhoQteLinhas = l;
  if (c > 0) RDprint1.TamanhoQteColunas = c;
  if (lpp >= 0) RDprint1.TamanhoQteLPP = static_cast<print::TTamanhoQteLPP>(lpp);
  if (fonte >= 0) RDprint1.FonteTamanhoPadrao = static_cast<print::TFonteTamanhoPadrao>(fonte);
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_VisualizaClick(TObject* Sender) {
  if (rgTipoDocumento->ItemIndex() < 0) {
    MessageDlg("Informe o tipo de Documento para imprimir!", mtInformation, {mbOK});
    return;
  }
  if (Configuracao("imprime_guia_transito") == "ex_impressao_guia_transito_cardom")
    Q_Relatorio->SetSQL(Q_RelatorioZorvel->SQL());
  Q_Relatorio->Close();
  Q_Relatorio->ParamByName("NOTA_SAIDA")->SetAsFloat(NotaSaida);
  Q_Relatorio->Open();
  if (Q_Relatorio->IsEmpty()) {
    MessageDlg("Não há produtos para imprimir!", mtError, {mbOK});
    rtl::Abort();
  }
  RDprint1.OpcoesPreview.Preview = Sender == B_Visualiza;
  struct Fecha {
    print::TRDprint& p;
    ~Fecha() {
      if (p.Aberto()) p.Fechar();
    }
  };
  if (rgTipoDocumento->ItemIndex() == 0) {
    AplicaGeometria(nullptr, 44, 136);
    AplicaGeometria(GeometriaGuiaTransito(Configuracao("imprime_guia_transito")), 0, 0);
    RDprint1.Abrir();
    Fecha fecha{RDprint1};
    ChamaImpressaoGuiaTransito();
  } else {
    const TGeometriaCertificado* g = GeometriaCertificado(Configuracao("imprime_certificado_inspecao"));
    AplicaGeometria(g, g ? 0 : 44, 0);
    RDprint1.Abrir();
    Fecha fecha{RDprint1};
    ChamaImpressaoCertificado();
  }
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ChamaImpressaoCertificado() {
  ExecutaImpressao(TOrigemImpressao::CertificadoInspecao,
                   Configuracao("imprime_certificado_inspecao"),
                   &F_Rel_Nota_Avulsa_Certificado_Inspecao);
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ChamaImpressaoGuiaTransito() {
  ExecutaImpressao(TOrigemImpressao::GuiaTransito, Configuracao("imprime_guia_transito"),
                   &F_Rel_Nota_Avulsa_Certificado_Inspecao);
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaDiversos() {
  Consignatario_Fim = Q_Relatorio->FieldByName("CONSIGNATARIO")->AsString();
  Destino_Fim = Q_Relatorio->FieldByName("DESTINO")->AsString();
  if (ChecouDiversos) return;
  ImprimeDiversos = Consignatario_Ini != Consignatario_Fim && Destino_Ini != Destino_Fim;
  ChecouDiversos = true;
}

std::string TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(const std::string& Line) {
  std::string s = Line;
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return s;
}

int TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaProdutoComestivelNaoComestivel() {
  return ProdutoComestivelNota(NotaSaida);
}

// ------------------------------------------------------------------ totals blocks

namespace {

// What a totals block prints; the starred ones only when the company prints its data
// (IMPRIME_DADOS_CERTIFICADO 1).
enum class TItem {
  Notas, Serie, Peso, Quantidade, Grau, PontoEmbarque, Remetente, Embarcador, Origem,
  OrigemDigitada,  // the typed origin establishment, else the origin
  CidadeEmpresa,   // *
  NomeEmpresa,     // *
  Firma,           // "ZORVEL"
  FirmaSifPandril,  // always
  ConsignatarioDiversos, ConsignatarioIni, Consignatario,
  Sif,                // *
  TransporteComDados, TransporteSemDados, Transporte,
  DestinoDiversos, DestinoDestino, Destino,
  HoraLacre, NumeroLacre, Vias, Local, Dia, Mes, Ano, Ano2,
};

struct TPosicao {
  TItem item;
  int linhaM, colunaM, linhaO, colunaO;  // 0: not printed in that branch
};

constexpr int kNao = 0;

// Varnel certificate.
constexpr TPosicao kCertificadoSanitario[] = {
    {TItem::Notas, 23, 24, 23, 32},
    {TItem::Serie, 23, 44, 23, 60},
    {TItem::Peso, 23, 66, 23, 76},
    {TItem::Quantidade, 23, 87, 23, 97},
    {TItem::Grau, 23, 103, 23, 113},
    {TItem::PontoEmbarque, 26, 31, kNao, kNao},
    {TItem::Remetente, 26, 95, kNao, kNao},
    {TItem::Embarcador, 28, 97, kNao, kNao},
    {TItem::CidadeEmpresa, 26, 37, 26, 37},
    {TItem::NomeEmpresa, 26, 103, 26, 103},
    {TItem::Firma, 27, 25, 27, 33},
    {TItem::ConsignatarioDiversos, 27, 89, 27, 103},
    {TItem::ConsignatarioIni, 27, 99, 26, 95},
    {TItem::Sif, 28, 47, 28, 47},
    {TItem::NomeEmpresa, 28, 103, 28, 103},
    {TItem::TransporteComDados, 29, 39, 29, 39},
    {TItem::TransporteSemDados, 29, 28, 29, 35},
    {TItem::DestinoDiversos, 29, 96, 29, 96},
    {TItem::DestinoDestino, 29, 92, 29, 96},
    {TItem::HoraLacre, 30, 38, 30, 47},
    {TItem::NumeroLacre, 30, 89, 30, 100},
    {TItem::Vias, 31, 79, 31, 87},
    {TItem::Dia, 34, 87, 34, 94},
    {TItem::Mes, 34, 97, 34, 106},
    {TItem::Ano, 34, 122, 34, 135},
};

constexpr TPosicao kGuiaZorvel[] = {
    {TItem::Notas, 23, 25, 23, 32},
    {TItem::Serie, 23, 55, 23, 60},
    {TItem::Peso, 23, 71, 23, 76},
    {TItem::Quantidade, 23, 92, 23, 97},
    {TItem::Grau, 23, 107, 23, 113},
    {TItem::PontoEmbarque, 24, 31, kNao, kNao},
    {TItem::Remetente, 24, 95, kNao, kNao},
    {TItem::Embarcador, 26, 97, kNao, kNao},
    {TItem::Origem, 26, 41, kNao, kNao},
    {TItem::CidadeEmpresa, 26, 37, 26, 37},
    {TItem::NomeEmpresa, 26, 103, 26, 103},
    {TItem::Firma, 25, 28, 27, 33},
    {TItem::Consignatario, 25, 98, 27, 103},
    {TItem::Sif, 28, 47, 28, 47},
    {TItem::NomeEmpresa, 28, 103, 28, 103},
    {TItem::TransporteComDados, 29, 39, 29, 39},
    {TItem::TransporteSemDados, 27, 30, 28, 35},
    {TItem::DestinoDiversos, 27, 92, 27, 92},
    {TItem::DestinoDestino, 27, 92, 29, 96},
    {TItem::HoraLacre, 28, 40, 30, 47},
    {TItem::NumeroLacre, 28, 96, 30, 100},
    {TItem::Vias, 29, 80, 31, 87},
    {TItem::Local, 32, 25, kNao, kNao},
    {TItem::Dia, 32, 77, 34, 94},
    {TItem::Mes, 32, 95, 34, 106},
    {TItem::Ano, 32, 126, 34, 135},
};

// Plenar: branch O takes branch M's series, weight and quantity columns, which do not run
// into the invoice numbers nor into each other.
constexpr TPosicao kGuiaZorvelPlenar[] = {
    {TItem::Notas, 24, 25, 24, 25},
    {TItem::Serie, 24, 55, 24, 55},
    {TItem::Peso, 24, 71, 24, 71},
    {TItem::Quantidade, 24, 92, 24, 92},
    {TItem::Grau, 24, 107, 24, 107},
    {TItem::PontoEmbarque, 26, 26, kNao, kNao},
    {TItem::Remetente, 26, 87, kNao, kNao},
    {TItem::Embarcador, 28, 87, kNao, kNao},
    {TItem::Origem, 28, 27, kNao, kNao},
    {TItem::CidadeEmpresa, 28, 37, 28, 37},
    {TItem::Firma, 27, 26, 27, 26},
    {TItem::ConsignatarioDiversos, 27, 90, 27, 90},
    {TItem::ConsignatarioIni, 27, 87, 27, 87},
    {TItem::NomeEmpresa, 28, 103, 28, 103},
    {TItem::Transporte, 29, 26, 29, 26},
    {TItem::Destino, 29, 87, 29, 87},
    {TItem::HoraLacre, 30, 30, 30, 50},
    {TItem::NumeroLacre, 30, 87, 30, 87},
    {TItem::Vias, 31, 56, 31, 60},
    {TItem::Local, 34, 23, kNao, kNao},
    {TItem::Dia, 34, 70, 34, 75},
    {TItem::Mes, 34, 93, 34, 95},
    {TItem::Ano2, 34, 117, kNao, kNao},
    {TItem::Ano, kNao, kNao, 34, 120},
};

// Wendrel, certificate and permit alike: the SIF text takes the origin's place; the company
// name goes on the line above it, which is free up to the consignee (the line below holds the
// transport from column 33), cut so it ends before the consignee.
constexpr TPosicao kWendrel[] = {
    {TItem::Notas, 38, 25, 38, 25},
    {TItem::Serie, 38, 83, 38, 83},
    {TItem::Grau, 38, 135, 38, 135},
    {TItem::PontoEmbarque, 41, 34, 41, 34},
    {TItem::Remetente, 41, 101, 41, 101},
    {TItem::Consignatario, 42, 103, 42, 103},
    {TItem::Origem, 43, 41, 43, 41},
    {TItem::Sif, 43, 41, 43, 41},
    {TItem::NomeEmpresa, 42, 41, 42, 41},
    {TItem::Embarcador, 43, 100, 43, 100},
    {TItem::Transporte, 44, 33, 44, 33},
    {TItem::Destino, 44, 98, 44, 98},
    {TItem::HoraLacre, 45, 48, 45, 48},
    {TItem::NumeroLacre, 46, 30, 46, 30},
    {TItem::Vias, 47, 99, 47, 99},
    {TItem::Local, 51, 68, 51, 68},
    {TItem::Dia, 51, 114, 51, 114},
    {TItem::Mes, 51, 125, 51, 125},
    {TItem::Ano, 51, 151, 51, 151},
};

constexpr TPosicao kGuiaPandril[] = {
    {TItem::Notas, 24, 25, 24, 25},
    {TItem::Serie, 24, 55, 24, 55},
    {TItem::Peso, 24, 71, 24, 71},
    {TItem::Quantidade, 24, 89, 24, 89},
    {TItem::Grau, 24, 107, 24, 107},
    {TItem::PontoEmbarque, 27, 28, 27, 28},
    {TItem::Remetente, 27, 88, 27, 88},
    {TItem::Embarcador, 29, 90, 29, 90},
    {TItem::OrigemDigitada, 29, 36, 29, 36},
    {TItem::CidadeEmpresa, 29, 37, 29, 37},
    {TItem::NomeEmpresa, 29, 103, 29, 103},
    {TItem::FirmaSifPandril, 28, 26, 28, 26},
    {TItem::Consignatario, 28, 90, 28, 90},
    {TItem::Sif, 29, 47, 29, 47},
    {TItem::NomeEmpresa, 29, 103, 29, 103},
    {TItem::TransporteComDados, 30, 39, 30, 39},
    {TItem::TransporteSemDados, 30, 27, 30, 27},
    {TItem::Destino, 30, 87, 30, 87},
    {TItem::HoraLacre, 31, 38, 31, 38},
    {TItem::NumeroLacre, 31, 89, 31, 89},
    {TItem::Vias, 32, 78, 32, 78},
    {TItem::Local, 35, 28, 35, 28},
    {TItem::Dia, 35, 73, 35, 73},
    {TItem::Mes, 35, 96, 35, 96},
    {TItem::Ano, 35, 121, 35, 121},
};

struct TBloco {
  const char* nome;  // also the key of its SIF number setting
  const TPosicao* itens;
  size_t quantidade;
  bool dataEmissao;  // Pandril: the invoice's issue date, not today
  bool corta35;      // Plenar: company name and shipper cut to 35
  bool semSif;
};

template <size_t N>
constexpr TBloco Bloco(const char* nome, const TPosicao (&itens)[N], bool data = false,
                       bool corta = false, bool semSif = false) {
  return {nome, itens, N, data, corta, semSif};
}

const TBloco kBlocos[] = {
    Bloco("ImprimeTotaisCertificadoSanitario", kCertificadoSanitario),
    Bloco("ImprimeTotaisCertificadoSanitarioWendrel", kWendrel),
    Bloco("ImprimeTotaisGuiaTransitoWendrel", kWendrel),
    Bloco("ImprimeTotaisGuiaTransitoZorvel", kGuiaZorvel),
    Bloco("ImprimeTotaisGuiaTransitoZorvelPlenar", kGuiaZorvelPlenar, false, true, true),
    Bloco("ImprimeTotaisGuiaTransitoPandril", kGuiaPandril, true),
};

std::string SifDoBloco(const char* bloco) {
  data::TQuery q(&Database1());
  q.SetSQLText("SELECT SIF FROM ZELTA.SIF_BLOCO_CERTIFICADO WHERE BLOCO = :B");
  q.ParamByName("B")->SetAsString(bloco);
  q.Open();
  return q.IsEmpty() ? std::string() : rtl::Trim(q.Fields()[0]->AsString());
}

}  // namespace

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeBloco(int indice) {
  const TBloco& b = kBlocos[indice];
  const bool metodoC = Configuracao("calculo_faturamento") == "METODO_C";
  const bool dados = Q_Verifica_Imprime_Dados->Active() && !Q_Verifica_Imprime_Dados->IsEmpty() &&
                     Q_Verifica_Imprime_Dados->FieldByName("IMPRIME_DADOS_CERTIFICADO")->AsInteger() == 1;
  auto campo = [this](const char* nome) { return Q_Relatorio->FieldByName(nome)->AsString(); };
  const std::string sif = b.semSif ? std::string() : SifDoBloco(b.nome);
  const rtl::TDateTime data =
      b.dataEmissao ? Q_Relatorio->FieldByName("DATA_EMISSAO")->AsDateTime() : DataServidor();
  int ano = 0, mes = 0, dia = 0;
  rtl::DecodeDate(data, ano, mes, dia);
  auto corta = [&b](const std::string& t) { return b.corta35 ? rtl::Copy(t, 1, 35) : t; };
  const std::string transporte =
      dados ? "Rodoviário - " + edMeioTransporte->Text() : edMeioTransporte->Text();
  const std::string origem = campo("ESTABELECIMENTO_ORIGEM") + "- S.I.F " + EdtSif->Text();
  for (size_t i = 0; i < b.quantidade; ++i) {
    const TPosicao& p = b.itens[i];
    const int linha = metodoC ? p.linhaM : p.linhaO;
    const int coluna = metodoC ? p.colunaM : p.colunaO;
    if (linha == kNao) continue;
    std::string texto;
    bool normal = false;
    switch (p.item) {
      case TItem::Notas: texto = campo("NOTAS"); break;
      case TItem::Serie: texto = edSerie->Text(); break;
      case TItem::Peso: texto = PreencheEsquerda(rtl::FormatFloat(",0.000", Total_Peso), 15); break;
      case TItem::Quantidade:
        texto = PreencheEsquerda(rtl::FormatFloat(",0.00", Total_Quantidade), 10);
        break;
      case TItem::Grau: texto = edGrau1->Text() + " " + edGrau2->Text(); break;
      case TItem::PontoEmbarque: texto = campo("PONTO_EMBARQUE"); break;
      case TItem::Remetente: texto = campo("REMETENTE"); break;
      case TItem::Embarcador: texto = corta(campo("EMBARCADOR")); break;
      case TItem::Origem:
        if (b.itens == kWendrel && dados) continue;
        texto = origem;
        break;
      case TItem::OrigemDigitada:
        texto = edtEstabelecimentoOrigem->Text().empty() ? origem : edtEstabelecimentoOrigem->Text();
        break;
      case TItem::CidadeEmpresa:
        if (!dados) continue;
        texto = CidadeSelecao;
        break;
      case TItem::NomeEmpresa:
        if (!dados) continue;
        texto = b.itens == kWendrel ? rtl::Copy(NomeEmpresaSelecao, 1, 60) : corta(NomeEmpresaSelecao);
        break;
      case TItem::Firma: texto = "ZORVEL"; break;
      case TItem::FirmaSifPandril: texto = "PANDRIL - S.I.F.: " + sif; break;
      case TItem::ConsignatarioDiversos:
        if (!ImprimeDiversos) continue;
        texto = "DIVERSOS";
        break;
      case TItem::ConsignatarioIni:
        if (ImprimeDiversos) continue;
        texto = Consignatario_Ini;
        break;
      case TItem::Consignatario: texto = ImprimeDiversos ? "DIVERSOS" : Consignatario_Ini; break;
      case TItem::Sif:
        if (!dados || b.semSif) continue;
        texto = "S.I.F. " + sif;
        break;
      case TItem::TransporteComDados:
        if (!dados) continue;
        texto = transporte;
        break;
      case TItem::TransporteSemDados:
        if (dados) continue;
        texto = transporte;
        break;
      case TItem::Transporte: texto = transporte; break;
      case TItem::DestinoDiversos:
        if (!ImprimeDiversos) continue;
        texto = "DIVERSOS";
        break;
      case TItem::DestinoDestino:
        if (ImprimeDiversos) continue;
        texto = campo("DESTINO");
        break;
      case TItem::Destino: texto = ImprimeDiversos ? "DIVERSOS" : campo("DESTINO"); break;
      case TItem::HoraLacre:
        texto = rtl::FormatDateTime(rtl::FormatSettings().LongTimeFormat,
                                    rtl::TDateTime{rtl::TimeOf(AdrockDateTimeEdit3->DateTime())});
        break;
      case TItem::NumeroLacre: texto = edNumeroLacre->Text(); break;
      case TItem::Vias: texto = rtl::FormatFloat("00", static_cast<double>(edVias->Value())); break;
      case TItem::Local:
        texto = PreencheEsquerda(campo("CIDADE"), 24) + ",";
        normal = true;
        break;
      case TItem::Dia: texto = rtl::FormatFloat("00", dia); normal = true; break;
      case TItem::Mes: texto = MesPorExtenso(mes); normal = true; break;
      case TItem::Ano: texto = std::to_string(ano); normal = true; break;
      case TItem::Ano2: texto = rtl::FormatFloat("00", ano % 100); normal = true; break;
    }
    RDprint1.ImpF(linha, Col + coluna, texto, normal ? print::normal : print::comp17);
  }
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitario() {
  ImprimeBloco(0);
}
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitarioWendrel() {
  ImprimeBloco(1);
}
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoWendrel() {
  ImprimeBloco(2);
}
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoZorvel() {
  ImprimeBloco(3);
}
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoZorvelPlenar() {
  ImprimeBloco(4);
}
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoPandril() {
  ImprimeBloco(5);
}

void ImprimeCertificadosSelecao(TComponent* dono, data::TQuery& selecao) {
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    auto* dialogo = vcl::Create<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(dono);
    F_Rel_Nota_Avulsa_Certificado_Inspecao = dialogo;
    struct Libera {
      TF_Rel_Nota_Avulsa_Certificado_Inspecao* d;
      ~Libera() { d->Free(); }
    } libera{dialogo};
    dialogo->NotaSaida = selecao.FieldByName("SEQUENCIAL_NOTA")->AsFloat();
    dialogo->CodigoEmpresa = selecao.FieldByName("CODIGO_EMPRESA")->AsFloat();
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT N.NOTA_SAIDA, E.CIDADE, E.RAZAO_SOCIAL FROM ZELTA_FIS.EMPRESA E\n"
        "  LEFT JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = :NOTA\n"
        " WHERE E.CODIGO_EMPRESA = :EMPRESA");
    q.ParamByName("NOTA")->SetAsFloat(dialogo->NotaSaida);
    q.ParamByName("EMPRESA")->SetAsFloat(dialogo->CodigoEmpresa);
    q.Open();
    if (!q.IsEmpty()) {
      dialogo->NumeroNota = q.FieldByName("NOTA_SAIDA")->AsFloat();
      dialogo->CidadeSelecao = q.FieldByName("CIDADE")->AsString();
      dialogo->NomeEmpresaSelecao = q.FieldByName("RAZAO_SOCIAL")->AsString();
    }
    dialogo->ShowModal();
  }
}
