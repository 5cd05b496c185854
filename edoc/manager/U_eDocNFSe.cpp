// TF_eDoc: the service invoices (NFS-e) tab. The kit text of one NFS-e in the general layout or
// in the layout of its city, the batch send with the reading of its answers, resolve and
// discard through the server's handle, the server's queries, and the e-mail re-send.
#include <functional>
#include <string>
#include <vector>

#include "edoc/manager/BlocosEdoc.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/manager/U_eDocSetaChaveNFSe.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

#define V2(x) "TO_CHAR(" x ", 'FM999999999990.00')"
// A retained tax: the sum over the service items, each rounded to the cent.
#define RETIDO(coluna) \
  "(SELECT " V2("NVL(SUM(ROUND(I." coluna ", 2)), 0)")                          \
  " FROM ZELTA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)"
#define ITENS(expressao)                \
  "(SELECT " expressao                  \
  " FROM ZELTA_MAT.ITEM_NOTA_SERVICO I" \
  " WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)"
#define MUNICIPAL_PRESTADOR                                                                       \
  "CASE WHEN NVL(PV.IDENTIFICACAO_AMBIENTE_NFE, 2) = 2 THEN '555555' ELSE E.INSCRICAO_MUNICIPAL " \
  "END"
#define JUNCOES_NFSE                                                                  \
  "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"                                                 \
  "  JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA\n" \
  "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"              \
  "  LEFT JOIN ZELTA_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"    \
  "  LEFT JOIN ZELTA_VEN.ENTIDADE D ON D.ID_ENTIDADE = NF.ID_ENTIDADE_DESTINATARIO\n" \
  " WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal"

// The manager keeps the key the city hall gave an NFS-e at the head of its protocol,
// "<key>_<date>_<n>_<protocol>", as the key dialog writes it; none when the city gave none.
std::string ChaveCidadeNFSe(const TRetornoManager& r) {
  const size_t p = r.protocolo.find('_');
  return p == std::string::npos ? std::string() : rtl::Trim(r.protocolo.substr(0, p));
}

const char* const kDadosImpressao =
    "SELECT 'NumeroFatura=' || MAX(T.NUMERO_TITULO) ||\n"
    "       '|ValorTotalLiquido=' || " V2("NVL(SUM(T.VALOR), 0)") " ||\n"
    "       '|DataVencimentoFatura=' || CASE WHEN COUNT(T.SEQUENCIAL_TITULO_RECEBER) = 1\n"
    "            THEN TO_CHAR(MAX(T.DATA_VENCIMENTO), 'DD/MM/YYYY') ELSE 'Parcelado' END ||\n"
    "       '|PrestacaoServ=xxxxx|ValorExtenso=' || ZELTA.EXTENSO(NVL(SUM(T.VALOR), 0)) ||\n"
    "       '|EndCobranca=' || MAX(NVL(C.ENDERECO_COBRANCA, D.ENDERECO)) DADOSIMPRESSAO\n"
    "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
    "  JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA\n"
    "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE D ON D.ID_ENTIDADE = NF.ID_ENTIDADE_DESTINATARIO\n"
    "  LEFT JOIN ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
    "         ON R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
    "  LEFT JOIN ZELTA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = "
    "R.SEQUENCIAL_TITULO_RECEBER\n"
    " WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal";

const char* const kTagsNFSe =
    "SELECT TO_CHAR(NF.NUMERO_DOCUMENTO) \"NumeroRps\", NF.SERIE \"SerieRps\",\n"
    "       TO_CHAR(NF.DATA_EMISSAO, 'YYYY-MM-DD') \"DataEmissao\", '6' \"TipoTributacao\",\n"
    "       TO_CHAR(E.CODIGO_MUNICIPIO) \"CodigoCidadePrestacao\", D.NOME \"RazaoSocialTomador\",\n"
    "       D.ENDERECO \"EnderecoTomador\", D.NUMERO \"NumeroTomador\",\n"
    "       D.CIDADE \"DescricaoCidadeTomador\", TO_CHAR(D.CODIGO_MUNICIPIO) \"CodigoCidadeTomador\",\n"
    "       D.UF \"UfTomador\", 'BRASIL' \"PaisTomador\", D.FONE \"TelefoneTomador\",\n"
    "       D.CEP \"CepTomador\", D.BAIRRO \"BairroTomador\", D.CPF_CNPJ \"CpfCnpjTomador\",\n"
    "       D.RG_INSCRICAO \"InscricaoEstadualTomador\",\n"
    "       " MUNICIPAL_PRESTADOR " \"InscricaoMunicipalPrestador\",\n"
    "       E.RAZAO_SOCIAL \"razaoSocialPrestador\",\n"
    "       NS.CODIGO_ATIVIDADE_SERVICO \"CodigoTributacaoMunicipio\",\n"
    "       " RETIDO("VALOR_PIS") " \"ValorPis\",\n"
    "       " RETIDO("VALOR_COFINS") " \"ValorCofins\",\n"
    "       " RETIDO("VALOR_CSLL") " \"ValorCsll\",\n"
    "       " RETIDO("VALOR_IR") " \"ValorIr\",\n"
    "       " RETIDO("VALOR_INSS") " \"ValorInss\",\n"
    "       " ITENS("TO_CHAR(COUNT(*))") " \"QuantidadeServicos\",\n"
    "       " ITENS("MAX(I.DESCRICAO)") " \"DiscriminacaoServico\",\n"
    "       " ITENS(V2("MAX(I.VALOR_UNITARIO)")) " \"ValorUnitarioServico\",\n"
    "       " ITENS(V2("NVL(MAX(I.ALIQUOTA_ISS), 0)")) " \"AliquotaISS\",\n"
    "       '2' \"IssRetido\", TO_CHAR(NF.ID_NOTA_FISCAL) \"idIntegracao\",\n"
    "       :dados_impressao || '|Observacao=' || NS.OBSERVACOES_CORPO \"dadosimpressao\",\n"
    "       NF.ID_NOTA_FISCAL\n" JUNCOES_NFSE;

const char* const kTagsNFSeBirigui =
    "SELECT TO_CHAR(NF.NUMERO_DOCUMENTO) \"Numerort\", NF.SERIE \"codigoseriert\",\n"
    "       TO_CHAR(NF.DATA_EMISSAO, 'DD/MM/YYYY') \"DataEmissaoRT\", '0' \"NumeroNfd\",\n"
    "       NF.SERIE \"CodSerieDocumento\", TO_CHAR(NS.CODIGO_NATUREZA_OPERACAO) "
    "\"CodNaturezaOperacao\",\n"
    "       TO_CHAR(E.CODIGO_MUNICIPIO) \"CodigoCidade\",\n"
    "       " MUNICIPAL_PRESTADOR " \"InscricaoMunicipalEmissor\",\n"
    "       TO_CHAR(NF.DATA_EMISSAO, 'DD/MM/YYYY') \"DataEmissao\",\n"
    "       D.NOME \"RazaoTomador\", D.NOME \"NomeFantasiaTomador\", D.ENDERECO \"EnderecoTomador\",\n"
    "       D.NUMERO \"NumeroEnderecoTomador\", D.CIDADE \"CidadeTomador\", D.UF \"EstadoTomador\",\n"
    "       'BRASIL' \"PaisTomador\", D.FONE \"FoneTomador\", D.FONE \"FaxTomador\",\n"
    "       D.CEP \"CepTomador\", D.BAIRRO \"BairroTomador\", E.EMAIL_FINANCEIRO \"EmailTomador\",\n"
    "       D.TIPO_PESSOA \"tppessoa\", D.CPF_CNPJ \"CpfCnpjTomador\",\n"
    "       D.RG_INSCRICAO \"InscricaoEstadualTomador\", NS.OBSERVACOES_CORPO \"Observacao\",\n"
    "       " RETIDO("VALOR_PIS") " \"Pis\",\n"
    "       " RETIDO("VALOR_COFINS") " \"Cofins\",\n"
    "       " RETIDO("VALOR_CSLL") " \"Csll\",\n"
    "       " RETIDO("VALOR_IR") " \"Irrf\",\n"
    "       " RETIDO("VALOR_INSS") " \"Inss\",\n"
    "       '0' \"TotalDeducoesConstrucao\", 'True' \"TributadoNoMunicipio\",\n"
    "       :DADOS_IMPRESSAO \"DADOSIMPRESSAO\", TO_CHAR(NF.ID_NOTA_FISCAL) \"idIntegracao\",\n"
    "       NF.ID_NOTA_FISCAL\n" JUNCOES_NFSE;

const char* const kFaturaNFSe =
    "SELECT " V2("T.VALOR") " VALOR, T.NUMERO_TITULO, TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY')"
    " DATA_VENCIMENTO,\n"
    "       (SELECT COUNT(*) FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R2\n"
    "         WHERE R2.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA) CONT\n"
    "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
    "  JOIN ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA\n"
    "  JOIN ZELTA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
    " WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal\n"
    " ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO";

const char* const kItensNFSeBirigui =
    "SELECT TO_CHAR(I.QUANTIDADE) \"Quantidade\", I.DESCRICAO \"Descricao\",\n"
    "       NS.CODIGO_ATIVIDADE_SERVICO \"Codatividade\", " V2("I.VALOR_UNITARIO") " \"ValorUnitario\",\n"
    "       " V2("NVL(I.ALIQUOTA_ISS, 0)") " \"Aliquota\", 'False' \"ImpostoRetido\"\n"
    "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
    "  JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA\n"
    "  JOIN ZELTA_MAT.ITEM_NOTA_SERVICO I ON I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
    " WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal\n"
    " ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO";

const char* const kEmailsTomador =
    "SELECT M.EMAIL FROM ZELTA_VEN.ENTIDADE_EMAIL M\n"
    " WHERE M.ID_ENTIDADE = :ID_ENTIDADE AND M.TIPO_MAIL = 'FA' AND TRIM(M.EMAIL) IS NOT NULL\n"
    " ORDER BY M.ID_ENTIDADE_EMAIL";

const char* const kCamposNFSe =
    "Campos=nprotocolo,idintegracao,motivo,situacao,envemail,email,dtCancelamento,"
    "dtAutorizacao,nrps,serie,nprotcanc";

std::string Campo(data::TDataSet& q, const char* nome) {
  data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsString() : std::string();
}

bool Contem(const std::string& texto, const std::string& parte) {
  return texto.find(parte) != std::string::npos;
}

std::string Entre(const std::string& texto, const std::string& inicio, const std::string& fim) {
  const size_t a = texto.find(inicio);
  if (a == std::string::npos) return "";
  const size_t b = texto.find(fim, a + inicio.size());
  return texto.substr(a + inicio.size(),
                      b == std::string::npos ? std::string::npos : b - a - inicio.size());
}

std::string TextoLote(const rtl::TStringList& lote) {
  std::string t;
  for (const std::string& l : lote) t += l + "\r\n";
  return t;
}

}  // namespace

// ------------------------------------------------------------------ entry and selection

void TF_eDoc::gerenciarNFSe(int id_nota_fiscal) {
  for (TTabSheet* t : {TabSheetMDFe, TabSheetCTe, TabSheetOrdemCompra, TabSheetRomaneio,
                       TabSheetViagem, TabSheetNFe, TabSheetNFSe})
    t->SetTabVisible(t == TabSheetNFSe);
  PageControl1->SetActivePage(TabSheetNFSe);
  btnExportaRomaneioExcel->SetVisible(false);
  btnComprovante->SetVisible(false);
  Q_NFSe->Close();
  Q_NFSe->SetSQLText(std::string(
      "SELECT CASE WHEN NF.SITUACAO IN ('P','D') THEN 1 ELSE 0 END SEL, NF.MODELO,\n"
      "       NF.ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO,\n"
      "       SUBSTR(ZELTA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO),1,100) SITUACAO_NOTA,\n"
      "       SUBSTR(ZELTA_NFE.DESCRICAO_FORMA_EMISSAO(NVL(NF.FORMA_EMISSAO,1)),1,255) MODO,\n"
      "       NF.CATEGORIA, NF.ID_ENTIDADE_DESTINATARIO, D.CODIGO_ENTIDADE, D.NOME,\n"
      "       NF.DATA_EMISSAO, NF.DATA_SAIDA_ENTRADA, NF.VALOR_TOTAL, NF.USUARIO_CRIACAO,\n"
      "       NF.DATA_CRIACAO, NF.ID_NOTA_FISCAL, NF.CHAVE_ACESSO, NF.SITUACAO,\n"
      "       NF.CODIGO_EMPRESA, NF.TIPO_DOCUMENTO, NVL(NF.FORMA_EMISSAO,1) FORMA_EMISSAO,\n"
      "       NF.SEQUENCIAL_NOTA SEQUENCIAL_NOTA_SAIDA,\n"
      "       (SELECT MIN(R.SEQUENCIAL_TITULO_RECEBER) FROM "
      "ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
      "         WHERE R.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA) SEQUENCIAL_TITULO_RECEBER,\n"
      "       TO_CHAR(NULL) LINHA_DIGITAVEL\n"
      "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
      "  LEFT JOIN ZELTA_VEN.ENTIDADE D ON D.ID_ENTIDADE = NF.ID_ENTIDADE_DESTINATARIO\n"
      " WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = "
      ":CHAVE)\n"
      " ORDER BY NF.ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO"));
  Q_NFSe->ParamByName("CHAVE")->SetAsInteger(id_nota_fiscal);
  Q_NFSe->Open();
  Panel4->SetVisible(true);
  if (Q_NFSe->IsEmpty()) {
    MessageDlg("Nenhum documento eletrônico (Próprio) a ser gerenciado", mtWarning, {mbOK});
    return;
  }
  if (cxGridDBTNFSe->ColumnCount() <= 2) {
    auto coluna = [this](const char* campo, const char* titulo, int largura) {
      TcxGridDBColumn* c = cxGridDBTNFSe->CreateColumn();
      c->FieldName = campo;
      c->Caption = titulo;
      c->Width = largura;
      c->Editing = false;
    };
    coluna("ESPECIE", "Esp", 40);
    coluna("SERIE", "Série", 40);
    coluna("SITUACAO_NOTA", "Situação", 130);
    coluna("MODO", "Modo", 70);
    coluna("CODIGO_ENTIDADE", "Destinatário", 80);
    coluna("NOME", "Razão Social", 260);
    coluna("DATA_EMISSAO", "Emissão", 80);
    coluna("VALOR_TOTAL", "Valor Total", 90);
    coluna("USUARIO_CRIACAO", "Usuário Criação", 100);
  }
  if (data::TField* f = Q_NFSe->FindField("VALOR_TOTAL"))
    f->OnGetText = [](data::TField& c, std::string& texto, bool) {
      if (!c.IsNull()) texto = rtl::FormatFloat("#,0.00", c.AsFloat());
    };
  setarParametrosEDoc();
  VerificaVencimentoCertificado("nfse");
  carregarMotivosContingencia(
      Q_Parametros->Active() ? Campo(*Q_Parametros, "EDOC_MOTIVOS_CONTINGENCIA") : "");
  // A company that does not use NF-e only prints its service invoices.
  const bool utiliza = UtilizaNFe();
  Panel1->SetVisible(utiliza);
  Pnl_Impressao->SetVisible(!utiliza);
  SetHeight(utiliza ? 600 : 607 - Panel1->Height());
  carregarModosNFe();
  ShowModal();
  comboModo->Items()->Clear();
  comboModo->Items()->Add("Normal");
  comboModo->SetItemIndex(0);
}

data::TQuery* TF_eDoc::selecionarNFSe() {
  LimpaClausulaIn(1);
  if (Q_NFSe->Active() && !Q_NFSe->IsEmpty()) {
    const data::TBookmark marca = Q_NFSe->GetBookmark();
    for (Q_NFSe->First(); !Q_NFSe->Eof(); Q_NFSe->Next())
      if (Q_NFSe->FieldByName("SEL")->AsString() == "1")
        InsereClausulaIn(1, Q_NFSe->FieldByName("ID_NOTA_FISCAL")->Value());
    Q_NFSe->GotoBookmark(marca);
  }
  Q_NFeSelecionada->Close();
  Q_NFeSelecionada->Open();
  return Q_NFeSelecionada;
}

// ------------------------------------------------------------------ the kit text

namespace {

bool CidadeBirigui(data::TQuery* parametros) {
  return rtl::UpperCase(rtl::Trim(Campo(*parametros, "CIDADE"))) == "BIRIGUI";
}

// The city the server is told on resolve and discard: the company's own, as the batch header
// names it; the server's spellings for the city with its own layout.
std::string CidadeServidor(data::TQuery* parametros, const char* grafiaBirigui) {
  return CidadeBirigui(parametros) ? std::string(grafiaBirigui)
                                   : rtl::Trim(Campo(*parametros, "CIDADE"));
}

}  // namespace

void TF_eDoc::adicionarImpressoraTX2(TNFe& nfe) {
  if (!Q_UsuarioPreferencias->Active() || Q_UsuarioPreferencias->IsEmpty()) return;
  if (Q_UsuarioPreferencias->FieldByName("UTILIZA_IMPRESSAO_EDOC")->AsInteger() != 1) return;
  if (ComboBoxImpressoras->ItemIndex() <= 0) return;
  nfe.NFe.Add("IMPRESSORA=" + impressoraSelecionada());
}

void TF_eDoc::gerarNFSe(TNFe& nfe) {
  nfe.NFe.Clear();
  nfe.NFe.Add("INCLUIRRPS");
  if (!Q_Parametros->Active()) AbreParametrosEmpresa(empresaDocumentos());
  data::TQuery dados(&Database1());
  dados.SetSQLText(kDadosImpressao);
  dados.ParamByName("id_nota_fiscal")->SetAsInteger(nfe.id_nota);
  dados.Open();
  const std::string impressao = Campo(dados, "DADOSIMPRESSAO");
  const bool birigui = CidadeBirigui(Q_Parametros);
  data::TQuery tags(&Database1());
  tags.SetSQLText(birigui ? kTagsNFSeBirigui : kTagsNFSe);
  tags.ParamByName(birigui ? "DADOS_IMPRESSAO" : "dados_impressao")
      ->SetValue(impressao.empty() ? (birigui ? rtl::Variant() : rtl::Variant(" "))
                                   : rtl::Variant(impressao));
  tags.ParamByName("id_nota_fiscal")->SetAsInteger(nfe.id_nota);
  tags.Open();
  adicionarCamposTX2(nfe.NFe, tags);
  adicionarImpressoraTX2(nfe);
  auto emails = [&] {
    data::TQuery e(&Database1());
    e.SetSQLText(
        "SELECT M.EMAIL FROM ZELTA_NFE.NOTA_FISCAL NF\n"
        "  JOIN ZELTA_VEN.ENTIDADE_EMAIL M ON M.ID_ENTIDADE = NF.ID_ENTIDADE_DESTINATARIO\n"
        " WHERE NF.ID_NOTA_FISCAL = :ID AND M.TIPO_MAIL = 'FA' AND TRIM(M.EMAIL) IS NOT NULL\n"
        " ORDER BY M.ID_ENTIDADE_EMAIL");
    e.ParamByName("ID")->SetAsInteger(nfe.id_nota);
    e.Open();
    std::string lista;
    for (; !e.Eof(); e.Next()) lista += (lista.empty() ? "" : ";") + rtl::Trim(Campo(e, "EMAIL"));
    if (!lista.empty()) nfe.NFe.Add("EmailTomador=" + lista);
  };
  if (!birigui) {
    emails();
    nfe.NFe.Add("SALVARRPS");
  } else {
    nfe.NFe.Add("SALVARRPS");
    data::TQuery fatura(&Database1());
    fatura.SetSQLText(kFaturaNFSe);
    fatura.ParamByName("id_nota_fiscal")->SetAsInteger(nfe.id_nota);
    fatura.Open();
    if (!fatura.IsEmpty() && fatura.FieldByName("CONT")->AsInteger() > 1)
      for (; !fatura.Eof(); fatura.Next()) {
        nfe.NFe.Add("INCLUIRFATURA");
        nfe.NFe.Add("NumFatura=" + Campo(fatura, "NUMERO_TITULO"));
        nfe.NFe.Add("VencimentoFatura=" + Campo(fatura, "DATA_VENCIMENTO"));
        nfe.NFe.Add("ValorFatura=" + Campo(fatura, "VALOR"));
        nfe.NFe.Add("SALVARFATURA");
      }
    data::TQuery itens(&Database1());
    itens.SetSQLText(kItensNFSeBirigui);
    itens.ParamByName("id_nota_fiscal")->SetAsInteger(nfe.id_nota);
    for (itens.Open(); !itens.Eof(); itens.Next()) {
      nfe.NFe.Add("INCLUIRSERVICO");
      adicionarCamposTX2(nfe.NFe, itens);
      nfe.NFe.Add("SALVARSERVICO");
    }
    emails();
  }
  gravarTX2(nfe);
}

// ------------------------------------------------------------------ the server's queries

std::string TF_eDoc::consultarNFSeHandle(const std::string& handle) {
  return Manager.Get(urlManager(std::string("/ManagerAPIWeb/nfse/consulta?") + kCamposNFSe +
                                "&visao=TspdNFSe&Filtro=handle=" + CodificaURL(handle)));
}

std::string TF_eDoc::consultarNFSeIdIntegracao(double id) {
  return Manager.Get(
      urlManager(std::string("/ManagerAPIWeb/nfse/consulta?") + kCamposNFSe +
                 "&visao=TspdNFSe&Filtro=idintegracao=" + rtl::FormatFloat("0", id)));
}

std::string TF_eDoc::consultarNFSeRps(const std::string& cnpj, const std::string& numero,
                                      const std::string& serie) {
  return Manager.Get(urlManager(std::string("/ManagerAPIWeb/nfse/consulta?") + kCamposNFSe +
                                "&Visao=TspdNFSe&Filtro=cnpj=" + CodificaURL(cnpj) +
                                "+and+nrps=" + CodificaURL(rtl::Trim(numero)) +
                                "+and+serie=" + CodificaURL(rtl::Trim(serie))));
}

std::string TF_eDoc::consultarNFSeExistente(const std::string& linha) {
  return consultarNFSeRps(ApenasDigitos(Campo(*Q_Parametros, "CNPJ")), Entre(linha, "rps(", ")"),
                          Entre(linha, "série(", ")"));
}

std::string TF_eDoc::buscarHandleNFSe(double id) {
  const std::string cnpj = ApenasDigitos(Campo(*Q_Parametros, "CNPJ"));
  const std::string resposta = rtl::Trim(Manager.Get(
      urlManager("/ManagerAPIWeb/nfse/consulta?limite=1&Campos=handle&Visao=TspdNFSe&Filtro=cnpj=" +
                 CodificaURL(cnpj) + "+and+idintegracao=" + rtl::FormatFloat("0", id))));
  if (!nfseLocalizada(resposta))
    throw rtl::Exception("NFSe não encontrada no Manager e-Doc! CNPJ " + cnpj +
                         "Código Integração: " + rtl::FormatFloat("0", id));
  return resposta;
}

bool TF_eDoc::nfseLocalizada(const std::string& resposta) {
  return !Contem(rtl::UpperCase(resposta), "NENHUM");
}

void TF_eDoc::descartarNFSe(double id) {
  try {
    const std::string handle = buscarHandleNFSe(id);
    validaException(
        Manager.Post(urlManager("/ManagerAPIWeb/nfse/descarta"),
                     {{"NomeCidade", CidadeServidor(Q_Parametros, "Birigui")}, {"handle", handle}},
                     TCodificacaoCorpo::V));
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    throw rtl::Exception(std::string("Problemas ao descartar NFse do Manager e-Doc!") + e.what());
  }
}

// ------------------------------------------------------------------ answers

TRetornoManager TF_eDoc::lerRetornoNFSe(const std::string& resposta, double id) {
  const std::vector<std::string> linhas = LinhasResposta(resposta);
  TRetornoManager r = lerRetornoDocumento(linhas.empty() ? std::string() : linhas.front(), id);
  // The integration id stands where an NF-e has its key.
  if (!r.chaveAcesso.empty()) r.id_documento = rtl::StrToFloatDef(rtl::Trim(r.chaveAcesso), id);
  const std::string s = rtl::UpperCase(rtl::Trim(r.situacao));
  if (s == "REGISTRADA" || s == "PENDENTE") r.situacao = "D";
  if (r.descricaoRetorno.empty()) r.descricaoRetorno = r.descricaoSituacao;
  return r;
}

void TF_eDoc::atualizarSituacaoNFSe(const TRetornoManager& r) {
  const double id = r.id_documento;
  if (r.situacao == "A") {
    // The city's key is the document's, for its print; the protocol is the manager's own.
    const std::string chave = ChaveCidadeNFSe(r);
    TRetornoManager autorizada = r;
    if (!chave.empty())
      autorizada.protocolo = rtl::Trim(r.protocolo.substr(r.protocolo.rfind('_') + 1));
    setarSituacaoNFeAutorizada(autorizada);
    if (!chave.empty())
      BlocoComCommit(
          "UPDATE ZELTA_NFE.NOTA_FISCAL SET CHAVE_ACESSO = :CHAVE WHERE ID_NOTA_FISCAL = :NOTA",
          {{"CHAVE", chave}, {"NOTA", id}}, "Problemas ao gravar a chave da NFS-e");
  } else if (r.situacao == "G" || r.situacao == "C") {
    // Denied and cancelled are recorded as for any invoice.
    atualizarSituacaoNFe(r, false);
  } else if (r.situacao == "P") {
    setarSituacaoNFeProcessamento(id);
  } else if (r.situacao == "D") {
    descartarNFSe(id);
    setarSituacaoNFeDigitacao(id);
  }
}

// ------------------------------------------------------------------ send and resolve

void TF_eDoc::atualizarStatusNFSe() {
  if (!btnAtualizaStatus->Enabled()) return;
  btnAtualizaStatus->SetEnabled(false);
  try {
    verificarCertificadoVencido("");
    lblAmbiente->SetCaption("Produção");
    comboModo->SetItemIndex(0);
    comboModo->SetEnabled(false);
    GroupBoxMotivoContingencia->SetVisible(false);
    lblSefaz->SetCaption("-");
    lblScan->SetCaption("-");
    TimerAtualizaStatus->SetEnabled(false);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    throw rtl::Exception(e.what());
  }
}

namespace {

// Send and resolve of the tab: the selection's check, the status, the run and the selection
// shown again; an error goes to the log.
void ExecutaNFSe(TF_eDoc& f, const char* operacao,
                 const std::function<void(data::TQuery*)>& executa) {
  data::TQuery* selecao = f.selecionarNFSe();
  if (!f.verificaSelecaoEnvio(operacao)) return;
  const std::vector<double> processadas = IdsSelecao(*selecao, "ID_NOTA_FISCAL");
  try {
    if (!selecao->IsEmpty()) f.atualizarStatusNFSe();
    f.RichProgresso->Clear();
    executa(selecao);
    f.exibirLog("", clBlack);
    f.reselecionarDocumentos(processadas);
  } catch (const rtl::EAbort&) {
    f.reselecionarDocumentos(processadas);
  } catch (const rtl::Exception& e) {
    f.reselecionarDocumentos(processadas);
    f.exibirLog(e.what(), clRed);
  }
}

}  // namespace

void TF_eDoc::enviarNFSeFacade() {
  ExecutaNFSe(*this, "E", [this](data::TQuery* selecao) { enviarLoteNFSe(selecao); });
}

void TF_eDoc::enviarLoteNFSe(data::TQuery* selecao) {
  if (!Q_Parametros->Active()) AbreParametrosEmpresa(empresaDocumentos());
  exibirLog("Montando lote de envio NFSe...", clBlack);
  const std::string cidade = rtl::Trim(Campo(*Q_Parametros, "CIDADE"));
  rtl::TStringList lote;
  lote.Add("formato=tx2");
  if (!CidadeBirigui(Q_Parametros)) lote.Add("padrao=TecnoNFSe");
  lote.Add("nomecidade=" + cidade);
  std::vector<double> ids;
  std::string ultimoNumero;
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    TNFe nfe;
    nfe.id_nota = static_cast<std::int32_t>(selecao->FieldByName("ID_NOTA_FISCAL")->AsInteger());
    setarSituacaoNFeProcessamento(nfe.id_nota);
    atualizarNumeroDocumento(*selecao);
    gerarNFSe(nfe);
    for (const std::string& l : nfe.NFe) lote.Add(l);
    ids.push_back(nfe.id_nota);
    ultimoNumero = Campo(*selecao, "NUMERO_DOCUMENTO");
    exibirLog("NFSe " + ultimoNumero + " adicionada ao lote.", clBlack);
  }
  exibirLog("Enviando Lote...aguardando retorno...", clBlack);
  const std::string resposta = Manager.Post(urlManager("/ManagerAPIWeb/nfse/envia"),
                                            {{"arquivo", TextoLote(lote)}}, TCodificacaoCorpo::V);
  const std::string& d = Manager.Delimitador();
  for (const std::string& linha : LinhasResposta(resposta)) {
    try {
      std::string texto;
      if (Contem(rtl::UpperCase(linha), rtl::UpperCase("EspdManNFSeJaExiste"))) {
        texto = consultarNFSeExistente(linha);
      } else {
        const size_t p = d.empty() ? std::string::npos : linha.find(d);
        if (p == std::string::npos || p == 0) break;
        validaException(linha);
        const std::string handle = linha.substr(0, p);
        // Authorised with the city's key: nothing for the clerk to type.
        texto = consultarNFSeHandle(handle);
        validaException(texto);
        const TRetornoManager lido = lerRetornoNFSe(texto, ids.empty() ? 0 : ids.back());
        if (lido.situacao != "A" || ChaveCidadeNFSe(lido).empty()) {
          // The city accepted the RPS without returning its key: the clerk types the key
          // consulted at the city hall before the NFS-e is resolved and read again.
          {
            auto* chave = vcl::Create<TF_eDocSetaChaveNFSe>(this);
            struct Libera {
              TF_eDocSetaChaveNFSe* d;
              ~Libera() { d->Free(); }
            } libera{chave};
            chave->edNFSe->SetText(ultimoNumero);
            chave->ShowModal();
          }
          Manager.Post(
              urlManager("/ManagerAPIWeb/nfse/resolve"),
              {{"NomeCidade", CidadeServidor(Q_Parametros, "BiriguiSP")}, {"Handle", handle}},
              TCodificacaoCorpo::V);
          texto = consultarNFSeHandle(handle);
        }
      }
      validaException(texto);
      const TRetornoManager r = lerRetornoNFSe(texto, ids.empty() ? 0 : ids.back());
      atualizarSituacaoNFSe(r);
      exibirRetornoDocumento(r, "NFS-e");
    } catch (const rtl::EAbort&) {
      throw;
    } catch (const rtl::Exception& e) {
      exibirLog(e.what(), clRed);
      reselecionarDocumentos(ids);
    }
  }
}

void TF_eDoc::resolverNFSeFacade() {
  ExecutaNFSe(*this, "R", [this](data::TQuery* selecao) { resolverNFSe(selecao); });
}

void TF_eDoc::resolverNFSe(data::TQuery* selecao) {
  if (!Q_Parametros->Active()) AbreParametrosEmpresa(empresaDocumentos());
  exibirLog("Resolvendo...", clBlack);
  const std::vector<double> ids = IdsSelecao(*selecao, "ID_NOTA_FISCAL");
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    const double id = selecao->FieldByName("ID_NOTA_FISCAL")->AsFloat();
    const std::string numero = Campo(*selecao, "NUMERO_DOCUMENTO");
    try {
      exibirLog("NFSe " + numero, clBlack);
      exibirLog("Consultando primeira tentativa...", clBlack);
      std::string resposta = consultarNFSeIdIntegracao(id);
      validaException(resposta);
      if (!nfseLocalizada(resposta)) {
        exibirLog("  NFSe não localizada...", clBlack);
        exibirLog("Consultando segunda tentativa......", clBlack);
        resposta = consultarNFSeRps(ApenasDigitos(Campo(*Q_Parametros, "CNPJ")), numero,
                                    Campo(*selecao, "SERIE"));
        validaException(resposta);
      }
      if (nfseLocalizada(resposta) && !rtl::Trim(resposta).empty()) {
        exibirLog("Resolvendo NFSe...", clBlack);
        const TRetornoManager r = lerRetornoNFSe(resposta, id);
        atualizarSituacaoNFSe(r);
        exibirRetornoDocumento(r, "NFS-e");
      } else {
        setarSituacaoNFeDigitacao(id);
        exibirLog("  NFSe não localizada, envie-a novamente...", clBlack);
      }
    } catch (const rtl::EAbort&) {
      throw;
    } catch (const rtl::Exception& e) {
      exibirLog(e.what(), clRed);
      reselecionarDocumentos(ids);
    }
  }
}

// ------------------------------------------------------------------ e-mail

bool TF_eDoc::verificaSelecaoReenviarEmailNFSe(data::TQuery* selecao) {
  if (selecao->IsEmpty()) {
    MessageDlg("Atenção! Selecione uma NFS-e para prosseguir! ", mtWarning, {mbOK});
    return false;
  }
  std::string numeros;
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    const std::string s = Campo(*selecao, "SITUACAO");
    if (s != "A" && s != "C")
      numeros += (numeros.empty() ? "" : ",") + Campo(*selecao, "NUMERO_DOCUMENTO");
  }
  selecao->First();
  if (!numeros.empty()) {
    MessageDlg("Para a(s) NFSe(s) " + numeros +
                   " selecionada(s) não é permitido envio de email! Somente é permitido enviar "
                   "e-mail de NFSes Autorizadas ou Canceladas! ",
               mtWarning, {mbOK});
    return false;
  }
  return true;
}

void TF_eDoc::gerenciaReenvioemailsNFSe(data::TQuery* selecao) {
  if (!verificaSelecaoReenviarEmailNFSe(selecao)) return;
  if (MessageDlg("Deseja reenviar o email da NFS-e?", mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  RichProgresso->Clear();
  habilitarBotoes(false, false);
  struct Reabilita {
    TF_eDoc& f;
    ~Reabilita() { f.habilitarBotoes(true, false); }
  } reabilita{*this};
  struct TDoc {
    double id;
    std::string nome, numero;
    double entidade;
  };
  std::vector<TDoc> docs;
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    const double id = selecao->FieldByName("ID_NOTA_FISCAL")->AsFloat();
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT D.ID_ENTIDADE, D.NOME FROM ZELTA_NFE.NOTA_FISCAL NF"
        "  JOIN ZELTA_VEN.ENTIDADE D ON D.ID_ENTIDADE = NF.ID_ENTIDADE_DESTINATARIO"
        " WHERE NF.ID_NOTA_FISCAL = :ID");
    q.ParamByName("ID")->SetAsFloat(id);
    q.Open();
    docs.push_back({id, Campo(q, "NOME"), Campo(*selecao, "NUMERO_DOCUMENTO"),
                    q.IsEmpty() ? 0 : q.FieldByName("ID_ENTIDADE")->AsFloat()});
  }
  for (const TDoc& d : docs) enviarEmailNFSe(d.id, d.nome, d.numero, d.entidade);
}

void TF_eDoc::enviarEmailNFSe(double id, const std::string& nome_dest,
                              const std::string& numero_documento, double id_entidade_dest) {
  try {
    if (!Q_Parametros->Active()) AbreParametrosEmpresa(empresaDocumentos());
    const std::string assunto = "Envio de Nota de Serviço Eletronica - " + numero_documento;
    const std::string texto =
        "Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: " +
        numero_documento;
    exibirLog("Configurando envio de email...", clBlack);
    exibirLog("Carregando parâmetros...", clBlack);
    data::TQuery email(&Database1());
    email.SetSQLText(kEmailsTomador);
    email.ParamByName("ID_ENTIDADE")->SetAsFloat(id_entidade_dest);
    email.Open();
    if (email.IsEmpty()) {
      exibirLog("Não existe email cadastrado para destinatário: " + nome_dest +
                    ", nota :" + numero_documento,
                clRed);
      return;
    }
    for (; !email.Eof(); email.Next()) {
      const TCamposFormulario campos = {{"EmailTomador", rtl::Trim(Campo(email, "EMAIL"))},
                                        {"Handle", buscarHandleNFSe(id)},
                                        {"CNPJ", ApenasDigitos(Campo(*Q_Parametros, "CNPJ"))},
                                        {"NomeCidade", rtl::Trim(Campo(*Q_Parametros, "CIDADE"))},
                                        {"EmailCCo", ""},
                                        {"EmailCC", ""},
                                        {"Assunto", assunto},
                                        {"Texto", texto}};
      exibirLog("Enviando email...", clBlack);
      const std::string resposta =
          Manager.Post(urlManager("/ManagerAPIWeb/nfse/email"), campos, TCodificacaoCorpo::W);
      exibirLog("Recuperando retorno...", clBlack);
      validaException(resposta);
      std::string ok = resposta;
      if (ok.rfind("OK,", 0) == 0) ok = ok.substr(3);
      exibirLog(rtl::Trim(ok) + "! Nota: " + numero_documento + " ! Destinatário :" + nome_dest,
                clGreen);
    }
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    habilitarBotoes(true, false);
    exibirLog(e.what(), clRed);
  }
}
