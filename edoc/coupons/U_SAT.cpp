#include "edoc/coupons/U_SAT.h"

#include <cstdio>
#include <string>
#include <vector>

#include "edoc/manager/VerificacoesEdoc.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/SysUtils.h"

namespace {

// clang-format off
#define FV(x, casas) "ZELTA_PDV.FORMAT_VALOR_NFCE(" x ", " casas ")"
#define DIG(x) "ZELTA_PDV.SO_NUMERO(" x ")"
#define TESTE "(NVL(P.IDENTIFICACAO_AMBIENTE_NFCE, 0) = 2)"
#define ZERO "(NVL(C.CPF, ' ') = '00000000000')"
#define TEM_PROPRIEDADE "(PR.ID_PROPRIEDADE_RURAL IS NOT NULL)"
#define CNPJ_PROPRIEDADE "(" TEM_PROPRIEDADE " AND PR.CPF_CNPJ IS NOT NULL)"
#define DO_CONSUMIDOR "(NOT " ZERO " AND NVL(CLI.UF, ' ') <> 'EX')"
#define COMPRADOR(campo_propriedade, campo_cliente) \
  "CASE WHEN " TEM_PROPRIEDADE " THEN TRIM(" campo_propriedade ") ELSE TRIM(" campo_cliente ") END"
#define CEP_COMPRADOR "CASE WHEN " TEM_PROPRIEDADE " THEN PR.CEP ELSE CLI.CEP END"
#define TRIBUTOS(t) \
  "CASE WHEN NVL(" t ".VALOR_APROXIMADO_TRIBUTOS, 0) > 0 THEN " t ".VALOR_APROXIMADO_TRIBUTOS" \
  " ELSE NVL(" t ".VALOR_TOTAL_TRIBUTOS, 0) END"

#define JUNCOES_COMPRADOR                                                         \
  "  LEFT JOIN ZELTA_PDV.CLIENTE CLI ON CLI.ID_CLIENTE = C.ID_CLIENTE\n"          \
  "  LEFT JOIN ZELTA_PDV.PROPRIEDADE_RURAL PR\n"                                  \
  "         ON PR.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL\n"                \
  "  LEFT JOIN ZELTA_PDV.CEP CEPC ON CEPC.CEP = " CEP_COMPRADOR "\n"              \
  "  LEFT JOIN ZELTA_PDV.CIDADE CIDC ON CIDC.ID_CIDADE = CEPC.ID_CIDADE\n"

// The coupon with its terminal, its company's parameters and its buyer.
#define DO_CUPOM                                                                        \
  "  FROM ZELTA_PDV.CUPOM C\n"                                                           \
  "  JOIN ZELTA_PDV.PDV T ON T.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV\n"                      \
  "  LEFT JOIN ZELTA_PDV.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"          \
  "  LEFT JOIN ZELTA_PDV.PARAMETRO_EMPRESA PE ON PE.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n" \
  "  LEFT JOIN ZELTA_PDV.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"             \
  JUNCOES_COMPRADOR                                                                     \
  " WHERE C.ID_CUPOM = :P_ID_CUPOM"

const char* const kParametrosCupom =
    "SELECT T.SAT_PORTA, T.SAT_IP, T.SEQUENCIAL_PDV, C.NUMERO_CUPOM, P.SAT_DELIMITADOR,\n"
    "       T.NFCE_IMPRESSORA, T.SAT_SERIE, T.FORMA_IMPRESSAO, PE.CNPJ_SOFTWARE_HOUSE,\n"
    "       T.SAT_VERSAO, T.SAT_ID_MODELO_DOCUMENTO, T.SAT_SIGN_AC,\n"
    "       CASE WHEN " ZERO " THEN 0 ELSE 1 END INFORMADO_CLIENTE,\n"
    "       " COMPRADOR("PR.ENDERECO", "CLI.ENDERECO") " CLI_END,\n"
    "       " COMPRADOR("PR.BAIRRO", "CLI.BAIRRO") " CLI_BAIRRO,\n"
    "       INITCAP(" COMPRADOR("CIDC.NOME", "CLI.CIDADE") ") CLI_MUNI,\n"
    "       CIDC.UF CLI_UF,\n"
    "       E.CGC, P.EDOC_GRUPO, P.EDOC_USUARIO, P.EDOC_SENHA\n"
    DO_CUPOM;

const char* const kParametrosPDV =
    "SELECT T.SAT_PORTA, T.SAT_IP, T.SEQUENCIAL_PDV, T.NFCE_IMPRESSORA, T.SAT_SERIE,\n"
    "       T.FORMA_IMPRESSAO, P.SAT_DELIMITADOR,\n"
    "       E.CGC, P.EDOC_GRUPO, P.EDOC_USUARIO, P.EDOC_SENHA\n"
    "  FROM ZELTA_PDV.PDV T\n"
    "  LEFT JOIN ZELTA_PDV.PARAMETROS P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELTA_PDV.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
    " WHERE T.SEQUENCIAL_PDV = :P_SEQUENCIAL_PDV";

const char* const kTagsSAT =
    "SELECT TRIM(T.SAT_VERSAO) VERSAODADOSENT_A03,\n"
    "       CASE WHEN " TESTE " THEN '22222222222222' ELSE PE.CNPJ_SOFTWARE_HOUSE END CNPJ_B11,\n"
    "       TRIM(T.SAT_SIGN_AC) SIGNAC_B12,\n"
    "       LPAD(TO_CHAR(T.SEQUENCIAL_PDV), 3, '0') NUMEROCAIXA_B14,\n"
    "       CASE WHEN " TESTE " THEN '11111111111111' ELSE LPAD(" DIG("E.CGC") ", 14, '0') END"
    " CNPJ_C02,\n"
    "       CASE WHEN " TESTE " THEN '111111111111'\n"
    "            ELSE NVL(" DIG("E.INSCRICAO_ESTADUAL") ", ' ') END IE_C12,\n"
    "       ' ' IM_C13,\n"
    "       ' ' CREGTRIBISSQN_C15,\n"
    "       'N' INDRATISSQN_C16,\n"
    "       CASE WHEN " CNPJ_PROPRIEDADE " THEN " DIG("PR.CPF_CNPJ") "\n"
    "            WHEN LENGTH(C.CPF) = 14 AND " DO_CONSUMIDOR " THEN C.CPF ELSE ' ' END CNPJ_E02,\n"
    "       CASE WHEN " CNPJ_PROPRIEDADE " THEN NULL\n"
    "            WHEN LENGTH(C.CPF) < 14 AND " DO_CONSUMIDOR " THEN C.CPF END CPF_E03,\n"
    "       CLI.RAZAO_SOCIAL XNOME_E04,\n"
    "       CASE WHEN NOT " ZERO " THEN " COMPRADOR("PR.ENDERECO", "CLI.ENDERECO") " END XLGR_G02,\n"
    "       CASE WHEN NOT " ZERO " THEN NVL(" COMPRADOR("PR.NUMERO", "CLI.NUMERO") ", 'S/N') END"
    " NRO_G03,\n"
    "       CASE WHEN NOT " ZERO " THEN " COMPRADOR("PR.BAIRRO", "CLI.BAIRRO") " END XBAIRRO_G05,\n"
    "       CASE WHEN NOT " ZERO " THEN INITCAP(" COMPRADOR("CIDC.NOME", "CLI.CIDADE") ") END"
    " XMUN_G06,\n"
    "       CASE WHEN NOT " ZERO " THEN CIDC.UF END UF_G07,\n"
    "       " FV("NVL((SELECT SUM(" TRIBUTOS("I") ") FROM ZELTA_PDV.CUPOM_ITEM I"
                 " WHERE I.ID_CUPOM = C.ID_CUPOM), 0)", "2") " VCFELEI12741_W22\n"
    DO_CUPOM;

#define CST "CPI.ICMS_CST"
#define LISTA_ORIGEM \
  "('000', '010', '020', '030', '040', '041', '050', '051', '060', '070', '090', '101', " \
  "'102', '201', '202', '500', '900')"
#define LISTA_NORMAL \
  "('000', '010', '020', '030', '040', '041', '050', '051', '060', '070', '090')"
#define LISTA_TRIBUTADA "('000', '020', '090')"
#define LISTA_SIMPLES "('101', '102', '201', '202', '500', '900')"
#define BASE_E_ALIQUOTA(cst) \
  "(" cst " IN ('01', '02') OR " cst " NOT IN ('01', '02', '03', '04', '06', '07', '08', '09'))"
#define SOMA_OU_NADA(a, b) \
  "CASE WHEN NVL(" a ", 0) = 0 AND NVL(" b ", 0) = 0 THEN NULL ELSE " \
  FV("NVL(" a ", 0) + NVL(" b ", 0)", "2") " END"
#define CONTRIBUICAO(cst, base, aliquota, valor, nome, q)                                 \
  "       " cst " CST_" q "07,\n"                                                          \
  "       CASE WHEN " BASE_E_ALIQUOTA(cst) " THEN " FV(base, "2") " END VBC_" q "08,\n"     \
  "       CASE WHEN " BASE_E_ALIQUOTA(cst) " THEN " FV(aliquota " / 100", "4") " END"       \
  " P" nome "_" q "09,\n"                                                                  \
  "       CASE WHEN " cst " = '03' THEN " FV("CPI.QUANTIDADE", "4") " END QBCPROD_" q "11,\n" \
  "       CASE WHEN " cst " = '03' THEN " FV(valor, "2") " END VALIQPROD_" q "12,\n"

const char* const kTagsSatItem =
    "SELECT TO_CHAR((SELECT COUNT(*) FROM ZELTA_PDV.CUPOM_ITEM I2\n"
    "                 WHERE I2.ID_CUPOM = CPI.ID_CUPOM\n"
    "                   AND (NVL(I2.SEQUENCIAL_INS, 0) < NVL(CPI.SEQUENCIAL_INS, 0)\n"
    "                        OR (NVL(I2.SEQUENCIAL_INS, 0) = NVL(CPI.SEQUENCIAL_INS, 0)\n"
    "                            AND I2.ID_CUPOM_ITEM <= CPI.ID_CUPOM_ITEM)))) NITEM_H02,\n"
    "       P.CODIGO_PRODUTO CPROD_I02,\n"
    "       P.DESCRICAO XPROD_I04,\n"
    "       CASE WHEN TRIM(CF.CODIGO_NCM) = '99' THEN CF.CODIGO_NCM\n"
    "            ELSE LPAD(TRIM(REPLACE(CF.CODIGO_NCM, '.', '')), 8, '0') END NCM_I05,\n"
    "       LPAD(TRIM(REPLACE(CF.CODIGO_CEST, '.', '')), 7, '0') CEST_I05C,\n"
    "       TO_CHAR(CPI.CODIGO_NATUREZA_OPERACAO) CFOP_I06,\n"
    "       P.CODIGO_UNIDADE_MEDIDA UCOM_I07,\n"
    "       " FV("CPI.QUANTIDADE", "4") " QCOM_I08,\n"
    "       " FV("CPI.VALOR_UNITARIO", "2") " VUNCOM_I09,\n"
    "       'A' INDREGRA_I11,\n"
    "       " SOMA_OU_NADA("CPI.VALOR_DESCONTO", "CPI.VALOR_DESCONTO_VENDA") " VDESC_I12,\n"
    "       " SOMA_OU_NADA("CPI.VALOR_ACRESCIMO", "CPI.VALOR_ACRESCIMO_VENDA") " VOUTRO_I13,\n"
    "       " FV(TRIBUTOS("CPI"), "2") " VITEM12741_M02,\n"
    "       CASE WHEN " CST " IN " LISTA_ORIGEM "\n"
    "            THEN CASE WHEN CPI.ORIGEM = 9 THEN '0' ELSE TO_CHAR(CPI.ORIGEM) END END"
    " ORIG_N06,\n"
    "       CASE WHEN " CST " IN " LISTA_NORMAL " THEN SUBSTR(" CST ", 2, 2) END CST_N07,\n"
    "       CASE WHEN " CST " IN " LISTA_TRIBUTADA " THEN " FV("CPI.ICMS_ALIQUOTA", "2") " END"
    " PICMS_N08,\n"
    "       CASE WHEN " CST " IN " LISTA_SIMPLES " THEN " CST " END CSOSN_N10,\n"
    CONTRIBUICAO("CPI.PIS_CST", "CPI.PIS_BASE_CALCULO", "CPI.PIS_ALIQUOTA", "CPI.PIS_VALOR",
                 "PIS", "Q")
    CONTRIBUICAO("CPI.COFINS_CST", "CPI.COFINS_BASE_CALCULO", "CPI.COFINS_ALIQUOTA",
                 "CPI.COFINS_VALOR", "COFINS", "S")
    "       'F' FIM\n"
    "  FROM ZELTA_PDV.CUPOM_ITEM CPI\n"
    "  LEFT JOIN ZELTA_PDV.PRODUTO P ON P.SEQUENCIAL_PRODUTO = CPI.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN ZELTA_PDV.CLASSIFICACAO_FISCAL CF\n"
    "         ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
    " WHERE CPI.ID_CUPOM = :P_ID_CUPOM\n"
    " ORDER BY CPI.SEQUENCIAL_INS, CPI.ID_CUPOM_ITEM";

#define TEF_CONFIRMADO                                                              \
  "CR.ORIGEM = 'T'\n"                                                               \
  "           AND EXISTS (SELECT 1 FROM ZELTA_PDV.TEF_OPERACAO O\n"                 \
  "                        WHERE O.ID_CUPOM_RECEBIMENTO = CR.ID_CUPOM_RECEBIMENTO\n"  \
  "                          AND O.TIPO = 'CRT')\n"                                   \
  "           AND NOT EXISTS (SELECT 1 FROM ZELTA_PDV.TEF_OPERACAO O\n"             \
  "                            WHERE O.ID_CUPOM_RECEBIMENTO = CR.ID_CUPOM_RECEBIMENTO\n" \
  "                              AND O.TIPO = 'CNC')"
#define RECEBIMENTOS(grupo, valor, condicao)                                      \
  "SELECT " grupo " GRUPO, CR.ID_CUPOM_RECEBIMENTO, FP.CODIGO_FORMA_PGTO_SEFAZ CODIGO,\n" \
  "       " valor " VALOR\n"                                                       \
  "  FROM ZELTA_PDV.CUPOM_RECEBIMENTO CR\n"                                        \
  "  JOIN ZELTA_PDV.CUPOM C ON C.ID_CUPOM = CR.ID_CUPOM\n"                         \
  "  LEFT JOIN ZELTA_PDV.FORMA_PAGAMENTO FP ON FP.ID_FORMA_PAGAMENTO = CR.ID_FORMA_PAGAMENTO\n" \
  " WHERE CR.ID_CUPOM = :P_ID_CUPOM AND " condicao "\n"

const char* const kTagsRecebCupom =
    "SELECT X.CODIGO CMP_WA03, " FV("X.VALOR", "2") " VMP_WA04, 'F' FIM\n"
    "  FROM (" RECEBIMENTOS("1", "NVL(CR.VALOR, 0)",
                            "(" TEF_CONFIRMADO ") AND NVL(FP.CODIGO_FORMA_PGTO_SEFAZ, ' ') <> '01'")
    "        UNION ALL\n"
    RECEBIMENTOS("2", "NVL(CR.VALOR, 0)",
                 "NVL(CR.ORIGEM, 'M') = 'M' AND NVL(FP.CODIGO_FORMA_PGTO_SEFAZ, ' ') <> '01'")
    "        UNION ALL\n"
    RECEBIMENTOS("3", "NVL(CR.VALOR, 0) + NVL(C.VALOR_TROCO, 0)",
                 "NVL(CR.ORIGEM, 'M') = 'M' AND FP.CODIGO_FORMA_PGTO_SEFAZ = '01'")
    "       ) X\n"
    " ORDER BY X.GRUPO, X.ID_CUPOM_RECEBIMENTO";
// clang-format on

// The folding table: each accented letter (in UTF-8) and its plain letter.
constexpr const char* kAcentos[][2] = {
    {"á", "a"}, {"à", "a"}, {"â", "a"}, {"ã", "a"}, {"é", "e"}, {"è", "e"}, {"ê", "e"},
    {"ë", "e"}, {"í", "i"}, {"ì", "i"}, {"î", "i"}, {"ó", "o"}, {"ò", "o"}, {"ô", "o"},
    {"õ", "o"}, {"ú", "u"}, {"ù", "u"}, {"û", "u"}, {"ü", "u"}, {"ç", "c"}, {"Á", "A"},
    {"À", "A"}, {"Â", "A"}, {"Ã", "A"}, {"É", "E"}, {"È", "E"}, {"Ê", "E"}, {"Ë", "E"},
    {"Í", "I"}, {"Ì", "I"}, {"Î", "I"}, {"Ó", "O"}, {"Ò", "O"}, {"Ô", "O"}, {"Õ", "O"},
    {"Ú", "U"}, {"Ù", "U"}, {"Û", "U"}, {"Ü", "U"}, {"Ç", "C"}, {"º", "."}, {"ª", "."},
};
static_assert(sizeof kAcentos / sizeof kAcentos[0] == 42);

std::string Texto(data::TDataSet& q, const char* nome) {
  data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsString() : std::string();
}

bool Vazio(data::TDataSet& q, const char* nome) { return rtl::Trim(Texto(q, nome)).empty(); }

std::string NumeroTexto(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.0f", v);
  return b;
}

constexpr const char* kEnvio = "Problema ao Enviar CFe ao SAT: ";

}  // namespace

// ------------------------------------------------------------------ TF_SAT

TF_SAT::TF_SAT(data::TDatabase& conexao)
    : Conexao(conexao),
      Q_Parametros(&conexao),
      Q_TagsSAT(&conexao),
      Q_TagsSatItem(&conexao),
      Q_TagsRecebCupom(&conexao) {}

TF_SAT::~TF_SAT() {
  for (data::TQuery* q : {&Q_Parametros, &Q_TagsSAT, &Q_TagsSatItem, &Q_TagsRecebCupom})
    q->Close();
}

std::string TF_SAT::ReplaceCaracteres(const std::string& value) {
  std::string t = value;
  for (const auto& [acento, letra] : kAcentos) {
    const std::string de = acento;
    for (std::size_t p = t.find(de); p != std::string::npos; p = t.find(de, p + 1))
      t.replace(p, de.size(), letra);
  }
  return t;
}

void TF_SAT::GerarTags(rtl::TStringList& arquivo, data::TDataSet& Q_Tags) {
  for (int i = 0; i < Q_Tags.FieldCount(); ++i) {
    data::TField* f = Q_Tags.Fields()[i];
    if (rtl::UpperCase(f->FieldName()) == "FIM") break;
    if (f->IsNull()) continue;
    arquivo.Add(f->FieldName() + "=" +
                rtl::Trim(TextoEmUmaLinha(ReplaceCaracteres(f->AsString()))));
  }
}

// ------------------------------------------------------------------ TSAT

TSAT::TSAT(double id_cupom, TTipoConexao tipoConexao, data::TDatabase* conexaoPDV) {
  data::TDatabase& db =
      tipoConexao == TTipoConexao::tcDBE ? ConexaoPontoDeVenda(conexaoPDV) : Database1();
  F_SAT = std::make_unique<TF_SAT>(db);
  idCupom_ = id_cupom;
  FIdCupom = NumeroTexto(id_cupom);
  data::TQuery& q = F_SAT->Q_Parametros;
  q.SetSQLText(kParametrosCupom);
  q.ParamByName("P_ID_CUPOM")->SetAsFloat(id_cupom);
  q.Open();
  if (q.IsEmpty()) throw rtl::Exception("Cupom não encontrado.");
  const std::pair<const char*, const char*> exigidos[] = {
      {"SAT_DELIMITADOR",
       "O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado "
       "na zelta_pdv.parametros campo sat_delimitador."},
      {"CNPJ_SOFTWARE_HOUSE", "O CNPJ da Software House não está parametrizado."},
      {"SAT_VERSAO", "A versão do SAT utilizado não está parametrizada."},
      {"SAT_ID_MODELO_DOCUMENTO", "O modelo de documento utilizado para o SAT não está parametrizado."},
      {"SAT_SIGN_AC", "A assinatura do SAT não está parametrizada."},
  };
  const std::pair<const char*, const char*> comprador[] = {
      {"CLI_UF",
       "A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está "
       "cadastrado."},
      {"CLI_MUNI",
       "O município do cliente não foi informado. Por favor verifique se o município está "
       "informado no cadastro do cliente."},
      {"CLI_BAIRRO",
       "O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no "
       "cadastro do cliente."},
      {"CLI_END",
       "O endereço do cliente não foi informado. Por favor verifique se o endereço está "
       "informado no cadastro do cliente."},
  };
  configurarManager(q);
  for (const auto& [coluna, mensagem] : exigidos)
    if (Vazio(q, coluna)) throw rtl::Exception(mensagem);
  if (Texto(q, "INFORMADO_CLIENTE") == "1")
    for (const auto& [coluna, mensagem] : comprador)
      if (Vazio(q, coluna)) throw rtl::Exception(mensagem);
  conectar(q);
  FNumeroCupom = Texto(q, "NUMERO_CUPOM");
}

TSAT::TSAT(double sequencialPDV, data::TDatabase& conexao) {
  F_SAT = std::make_unique<TF_SAT>(conexao);
  data::TQuery& q = F_SAT->Q_Parametros;
  q.SetSQLText(kParametrosPDV);
  q.ParamByName("P_SEQUENCIAL_PDV")->SetAsFloat(sequencialPDV);
  q.Open();
  if (q.IsEmpty()) throw rtl::Exception("Ponto de venda não encontrado.");
  configurarManager(q);
  conectar(q);
}

TSAT::~TSAT() = default;

void TSAT::configurarManager(data::TDataSet& q) {
  FIpSat = rtl::Trim(Texto(q, "SAT_IP"));
  FPortaSat = rtl::Trim(Texto(q, "SAT_PORTA"));
  if (FIpSat.empty() || FPortaSat.empty())
    throw rtl::Exception(
        "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, "
        "aba SAT.");
  FSequencialPDV = q.FieldByName("SEQUENCIAL_PDV")->AsFloat();
  FDelimitador = Texto(q, "SAT_DELIMITADOR");
  FSerie = Texto(q, "SAT_SERIE");
  FNomeImpressora = Texto(q, "NFCE_IMPRESSORA");
  FFormaImpressao = Texto(q, "FORMA_IMPRESSAO");
}

void TSAT::conectar(data::TDataSet& q) {
  // The terminal's manager takes the company's e-document account.
  auto valor = [&q](const char* nome) {
    const std::string t = rtl::Trim(Texto(q, nome));
    return t.empty() ? rtl::Variant() : rtl::Variant(t);
  };
  TParametrosManager p;
  p.Host = rtl::Variant(FIpSat);
  p.Porta = rtl::Variant(FPortaSat);
  p.Grupo = valor("EDOC_GRUPO");
  p.Usuario = valor("EDOC_USUARIO");
  const std::string senha = Texto(q, "EDOC_SENHA");
  if (!senha.empty()) {
    const std::string aberta = rtl::SecretFromStore(senha);
    if (!rtl::Trim(aberta).empty()) p.Senha = rtl::Variant(aberta);
  }
  // The delimiter is checked on its own, with its own message.
  p.Delimitador = rtl::Variant(FDelimitador);
  F_SAT->Manager.Configura(p, ApenasDigitos(Texto(q, "CGC")));
}

std::string TSAT::url(const std::string& caminho) const {
  return "http://" + FIpSat + ":" + FPortaSat + caminho;
}

std::vector<std::string> TSAT::campos(const std::string& retorno) const {
  if (FDelimitador.empty() || retorno.find(FDelimitador) == std::string::npos)
    throw rtl::Exception(
        "O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está "
        "diferente do Delimitador configurado no NeverStop, por favor verifique.");
  std::vector<std::string> partes;
  std::size_t inicio = 0;
  for (;;) {
    const std::size_t p = retorno.find(FDelimitador, inicio);
    partes.push_back(retorno.substr(inicio, p == std::string::npos ? p : p - inicio));
    if (p == std::string::npos) break;
    inicio = p + FDelimitador.size();
  }
  return partes;
}

namespace {

// Fields from the n-th on, joined again by the delimiter.
std::string Resto(const std::vector<std::string>& partes, std::size_t n, const std::string& d) {
  std::string t;
  for (std::size_t i = n; i < partes.size(); ++i) t += (i > n ? d : "") + partes[i];
  return t;
}

std::string Campo(const std::vector<std::string>& partes, std::size_t n) {
  return n < partes.size() ? partes[n] : std::string();
}

}  // namespace

void TSAT::verificarExcecaoRetorno(const std::string& retorno) {
  if (rtl::UpperCase(retorno).find("EXCEPTION") == std::string::npos) return;
  std::size_t p = FDelimitador.empty() ? std::string::npos : retorno.find(FDelimitador);
  if (p != std::string::npos) p = retorno.find(FDelimitador, p + FDelimitador.size());
  throw rtl::Exception(p == std::string::npos
                           ? retorno
                           : " " + retorno.substr(p + FDelimitador.size()));
}

void TSAT::lerRetornoEnvio(const std::string& retorno) {
  const std::vector<std::string> c = campos(retorno);
  FProtocolo = Campo(c, 0);
  FChave = Campo(c, 1);
  FStat = Campo(c, 2);
  FDescricao = Resto(c, 3, FDelimitador);
}

void TSAT::lerRetornoCancelamento(const std::string& retorno) {
  const std::vector<std::string> c = campos(retorno);
  FProtocolo = Campo(c, 0);
  FStat = Campo(c, 1);
  FDescricao = Resto(c, 2, FDelimitador);
}

void TSAT::lerRetornoConsulta(const std::string& retorno) {
  const std::vector<std::string> c = campos(retorno);
  FChave = Campo(c, 0);
  FStat = Campo(c, 2);
  std::string data;
  for (char ch : Campo(c, 4))
    if (ch != '-') data += ch;
  FDataEmissao = data.size() >= 8 ? data.substr(6, 2) + "/" + data.substr(4, 2) + "/" +
                                        data.substr(0, 4)
                                  : std::string();
  FHoraEmissao = Campo(c, 5);
  FNumeroCupomConsulta = Campo(c, 6);
  FNumeroCupom = FNumeroCupomConsulta;
  FDescricao = Campo(c, 9);
}

void TSAT::GerarTX2Sat(bool, TNFCe& rCFe, data::TDataSet* q_Parametros, vcl::TRichEdit*) {
  try {
    rtl::TStringList tx2;
    tx2.Add("Formato=tx2");
    tx2.Add("IdIntegracao=" + FIdCupom);
    tx2.Add("INCLUIR");
    auto abre = [this](data::TQuery& q, const char* sql) {
      q.Close();
      q.SetSQLText(sql);
      q.ParamByName("P_ID_CUPOM")->SetAsFloat(idCupom_);
      q.Open();
    };
    data::TQuery& cabecalho = F_SAT->Q_TagsSAT;
    abre(cabecalho, kTagsSAT);
    if (!cabecalho.IsEmpty()) TF_SAT::GerarTags(tx2, cabecalho);
    data::TQuery& itens = F_SAT->Q_TagsSatItem;
    abre(itens, kTagsSatItem);
    for (; !itens.Eof(); itens.Next()) {
      tx2.Add("INCLUIRITEM");
      TF_SAT::GerarTags(tx2, itens);
      tx2.Add("SALVARITEM");
    }
    data::TQuery& pagamentos = F_SAT->Q_TagsRecebCupom;
    abre(pagamentos, kTagsRecebCupom);
    for (; !pagamentos.Eof(); pagamentos.Next()) {
      tx2.Add("INCLUIRPARTE=PAGAMENTO");
      TF_SAT::GerarTags(tx2, pagamentos);
      tx2.Add("SALVARPARTE=PAGAMENTO");
    }
    if (q_Parametros && Texto(*q_Parametros, "FORMA_IMPRESSAO") == "E" &&
        !Texto(*q_Parametros, "NFCE_IMPRESSORA").empty())
      tx2.Add("Impressora=" + Texto(*q_Parametros, "NFCE_IMPRESSORA"));
    tx2.Add("SALVAR");
    rCFe.NFCe = tx2;
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw rtl::Exception(e.what());
  }
}

void TSAT::enviarCFESat(bool vExisteCST900, TNFCe& rCFe, TRetornoManager& retorno,
                        vcl::TRichEdit* mmFita, data::TDataSet* q_Parametros) {
  try {
    GerarTX2Sat(vExisteCST900, rCFe, q_Parametros, mmFita);
    std::string texto;
    for (const std::string& l : rCFe.NFCe) texto += l + "\r\n";
    FEnvioRespondido = false;
    std::string resposta;
    try {
      resposta = F_SAT->Manager.PostTexto(url("/ManagerAPIWeb/nfce/envia"), texto);
    } catch (...) {
      gravarTX2Cupom(texto);
      throw;
    }
    FEnvioRespondido = true;
    gravarTX2Cupom(texto);
    verificarExcecaoRetorno(resposta);
    if (rtl::Trim(resposta).empty())
      throw rtl::Exception(std::string(kEnvio) + "O retorno não foi preenchido pelo SAT");
    lerRetornoEnvio(resposta);
    if (FStat != "06000") throw rtl::Exception(kEnvio + resposta);
    ConsultarCFeSAT(retorno);
    ImprimirCFE(retorno.chaveAcesso);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw rtl::Exception(
        std::string("Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r") +
        e.what());
  }
}

void TSAT::ConsultarCFeSAT(TRetornoManager& retorno) {
  const std::string resposta = F_SAT->Manager.Get(url(
      "/ManagerAPIWeb/nfce/consultaoffline?consulta=sat&filtro=idintegracao=" + FIdCupom));
  if (rtl::Trim(resposta).empty())
    throw rtl::Exception("Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT");
  if (rtl::UpperCase(resposta).find(rtl::UpperCase("Nenhum registro foi encontrado")) !=
      std::string::npos)
    throw TRegistroNaoEncontrado("O Cupom Consultado não foi encontrado no SAT.");
  verificarExcecaoRetorno(resposta);
  lerRetornoConsulta(resposta);
  retorno.numero_documento = FNumeroCupom;
  retorno.chaveAcesso = FChave;
  if (FStat == "06000") {
    retorno.situacao = "A";
    retorno.codigoRetorno = "100";
    retorno.descricaoRetorno = "Autorizado o uso da CFe pelo SAT.";
  } else if (FStat == "07000") {
    retorno.situacao = "C";
    retorno.codigoRetorno = "101";
    retorno.descricaoRetorno = "Cancelamento Homologado pelo SAT.";
  }
  gravarSituacaoCupom(retorno.situacao);
}

void TSAT::CancelarCFESAT(const std::string& Chave_Acesso, const std::string&,
                          TRetornoManager& retorno) {
  const std::string resposta = F_SAT->Manager.PostTexto(url("/ManagerAPIWeb/nfce/cancela"),
                                                        "chavenota=" + Chave_Acesso);
  verificarExcecaoRetorno(resposta);
  lerRetornoCancelamento(resposta);
  if (FStat == "07000") {
    retorno.situacao = "C";
    retorno.descricaoRetorno = FDescricao;
  } else {
    retorno.situacao.clear();
    retorno.descricaoRetorno =
        "\r Problema ao Cancelar CFe pelo SAT. \r" + FStat + ": " + FDescricao;
  }
}

std::string TSAT::ImprimirCFE(const std::string& chaveAcesso) {
  try {
    const std::string chave = CodificaURL(chaveAcesso);
    if (FFormaImpressao == "E")
      return F_SAT->Manager.Get(url(
          "/ManagerAPIWeb/nfce/imprime?ChaveNota=" + chave + "&Url=0&ModoImpressao=impressora" +
          (FNomeImpressora.empty() ? std::string() : "&Impressora=" + CodificaURL(FNomeImpressora)) +
          "&quantidade=1"));
    const std::string resposta = F_SAT->Manager.Get(
        url("/ManagerAPIWeb/nfce/imprime?ChaveNota=" + chave + "&Url=1&ModoImpressao=PDF"));
    const std::string arquivo =
        BaixaPDFManager(F_SAT->Manager, resposta,
                        DiretorioTemporario() + NomeArquivoValido(rtl::Trim(chaveAcesso)) + ".pdf");
    ImprimeArquivo(arquivo);
    return resposta;
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw rtl::Exception(e.what());
  }
}

void TSAT::gravarSituacaoCupom(const std::string& situacao) {
  if (situacao.empty()) return;
  try {
    data::TQuery q(&F_SAT->Conexao);
    q.SetSQLText(
        "UPDATE ZELTA_PDV.CUPOM SET SITUACAO = :SITUACAO, CHAVE_ACESSO = :CHAVE,"
        " NUMERO_DOCUMENTO = :NUMERO, SERIE_NFE = :SERIE"
        " WHERE ID_CUPOM = :ID_CUPOM AND NVL(SITUACAO, ' ') <> :ATUAL");
    q.ParamByName("SITUACAO")->SetAsString(situacao);
    q.ParamByName("CHAVE")->SetAsString(FChave);
    const std::string numero = ApenasDigitos(FNumeroCupom);
    if (numero.empty())
      q.ParamByName("NUMERO")->SetValue(rtl::Variant());
    else
      q.ParamByName("NUMERO")->SetAsFloat(std::stod(numero));
    q.ParamByName("SERIE")->SetAsString(FSerie);
    q.ParamByName("ID_CUPOM")->SetAsFloat(idCupom_);
    q.ParamByName("ATUAL")->SetAsString(situacao);
    q.ExecSQL();
    int d = 0, m = 0, a = 0, h = 0, mi = 0, s = 0;
    if (q.RowsAffected() > 0 && situacao == "A" &&
        std::sscanf(FDataEmissao.c_str(), "%d/%d/%d", &d, &m, &a) == 3) {
      std::sscanf(FHoraEmissao.c_str(), "%d:%d:%d", &h, &mi, &s);
      data::TQuery autorizacao(&F_SAT->Conexao);
      autorizacao.SetSQLText(
          "UPDATE ZELTA_PDV.CUPOM SET DATA_AUTORIZACAO = :DATA"
          " WHERE ID_CUPOM = :ID_CUPOM AND DATA_AUTORIZACAO IS NULL");
      autorizacao.ParamByName("DATA")->SetAsDateTime(rtl::EncodeDateTime(a, m, d, h, mi, s, 0));
      autorizacao.ParamByName("ID_CUPOM")->SetAsFloat(idCupom_);
      autorizacao.ExecSQL();
    }
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw rtl::Exception(std::string("Falha ao atualizar o cupom! ") + e.what());
  }
}

void TSAT::gravarTX2Cupom(const std::string& texto) {
  try {
    data::TQuery q(&F_SAT->Conexao);
    q.SetSQLText("UPDATE ZELTA_PDV.CUPOM SET TXT2 = :TXT2 WHERE ID_CUPOM = :ID_CUPOM");
    q.ParamByName("TXT2")->SetAsMemo(texto);
    q.ParamByName("ID_CUPOM")->SetAsFloat(idCupom_);
    q.ExecSQL();
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw rtl::Exception(std::string("Erro ao atualizar o TX2!\r") + e.what());
  }
}
