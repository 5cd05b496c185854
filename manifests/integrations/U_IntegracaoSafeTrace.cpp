#include "manifests/integrations/U_IntegracaoSafeTrace.h"

#include <dlfcn.h>
#include <unistd.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <type_traits>

#include "frame/DataModuleLibrary.h"
#include "frame/U_DataModule_Library.h"
#include "frame/routines/U_ZELTA.h"
#include "manifests/integrations/U_IntegracaoSafeTraceResposta.h"
#include "manifests/integrations/U_IntegracaoMonitoramento.h"
#include "platform/data/DBTables.h"
#include "platform/data/Session.h"
#include "platform/data/SqliteOracleFunctions.h"
#include "platform/net/Http.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf.h"
#include "platform/vcl/Dialogs.h"

namespace fs = std::filesystem;

namespace {

std::string& Biblioteca() {
  static std::string arquivo = "DLLSafeTrace.so";
  return arquivo;
}

// ---------------------------------------------------------------- XML of the records

template <class T>
struct EhLista : std::false_type {};
template <class T>
struct EhLista<std::vector<T>> : std::true_type {};

template <class R>
void Escreve(pugi::xml_node pai, const R& registro);

struct Escritor {
  mutable pugi::xml_node no;
  template <class T>
  void operator()(const char* nome, const T& valor) const {
    if constexpr (std::is_same_v<T, std::string>) {
      pugi::xml_node e = no.append_child(nome);
      if (!valor.empty()) e.text().set(valor.c_str());
    } else if constexpr (EhLista<T>::value) {
      pugi::xml_node e = no.append_child(nome);
      for (const auto& r : valor) Escreve(e, r);
    } else if constexpr (std::is_integral_v<T>) {
      no.append_child(nome).text().set(std::to_string(static_cast<long long>(valor)).c_str());
    } else {
      Escreve(no, valor);
    }
  }
};

template <class R>
void Escreve(pugi::xml_node pai, const R& registro) {
  pugi::xml_node e = pai.append_child(safetrace::NomeClasse(registro));
  registro.Membros(Escritor{e});
}

void RemovePrimeiro(std::string& texto, const std::string& trecho) {
  size_t p = texto.find(trecho);
  if (p != std::string::npos) texto.erase(p, trecho.size());
}

// Where the whole document is kept: a name ending with a separator names a folder, which
// gets the document under its usual name; nothing when the folder does not exist.
fs::path DestinoDocumentoSafeTrace(const std::string& arquivo) {
  if (arquivo.empty()) return {};
  fs::path destino(arquivo);
  if (arquivo.back() == fs::path::preferred_separator) destino /= "XMLEnvioSafeTrace.xml";
  std::error_code ec;
  const fs::path pasta = destino.has_parent_path() ? destino.parent_path() : fs::path(".");
  if (!fs::is_directory(pasta, ec)) return {};
  return destino;
}

template <class R>
std::string Texto(const R& registro, const std::string& arquivo = "") {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version").set_value("1.0");
  pugi::xml_node body = doc.append_child("Envelope").append_child("Body");
  Escreve(body, registro);
  std::ostringstream s;
  doc.save(s, "", pugi::format_raw, pugi::encoding_utf8);
  std::string texto = s.str();
  if (const fs::path destino = DestinoDocumentoSafeTrace(arquivo); !destino.empty()) {
    std::ofstream f(destino, std::ios::binary | std::ios::trunc);
    f << texto;
    if (!f)
      throw rtl::Exception("Não foi possível gravar o XML de Integração Safe Trace em " +
                           destino.string());
  }
  RemovePrimeiro(texto, "<Envelope><Body><romaneio>");
  RemovePrimeiro(texto, "</romaneio></Body></Envelope>");
  RemovePrimeiro(texto, "<Envelope><Body>");
  RemovePrimeiro(texto, "</Body></Envelope>");
  return texto;
}

// ---------------------------------------------------------------- configuration

struct TConfiguracao {
  bool integra = false;
  std::string url, usuario, senha, destinatario;
  rtl::Variant autoTexto;
};

TConfiguracao LeConfiguracaoSafeTrace(double empresa) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT INTEGRA_SAFE_TRACE, URL_SAFE_TRACE, USUARIO_SAFE_TRACE, SENHA_SAFE_TRACE,"
      " DESTINATARIO_SAFE_TRACE, ID_AUTO_TEXTO_SAFE_TRACE, HOST_SAFE_TRACE"
      " FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA");
  q.ParamByName("EMPRESA")->SetAsFloat(empresa);
  q.Open();
  TConfiguracao c;
  if (q.IsEmpty()) return c;
  c.integra = q.FieldByName("INTEGRA_SAFE_TRACE")->AsInteger() == 1;
  c.url = q.FieldByName("URL_SAFE_TRACE")->AsString();
  c.usuario = q.FieldByName("USUARIO_SAFE_TRACE")->AsString();
  c.senha = rtl::SecretFromStore(q.FieldByName("SENHA_SAFE_TRACE")->AsString());
  c.destinatario = q.FieldByName("DESTINATARIO_SAFE_TRACE")->AsString();
  c.autoTexto = q.FieldByName("ID_AUTO_TEXTO_SAFE_TRACE")->Value();
  return c;
}

// Orders of the manifest whose client, or a client of the same head office, takes part.
constexpr const char* kPedidosParticipantes =
    "SELECT P.SEQUENCIAL_PEDIDO, P.CODIGO_EMPRESA, NVL(C.ATIVO_SAFE_TRACE, 0) CLIENTE_ATIVO"
    " FROM ZELTA_VEN.PEDIDO P"
    " JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"
    " JOIN ZELTA_VEN.PARAMETROS PR ON PR.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
    " WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO AND (:PEDIDO = 0 OR P.SEQUENCIAL_PEDIDO = :PEDIDO)"
    " AND PR.INTEGRA_SAFE_TRACE = 1"
    " AND EXISTS (SELECT 1 FROM ZELTA_FIN.CLIENTE M WHERE M.ATIVO_SAFE_TRACE = 1"
    "   AND NVL(M.CGC_MATRIZ, M.CGC) = NVL(C.CGC_MATRIZ, C.CGC))"
    " ORDER BY P.SEQUENCIAL_PEDIDO";

std::int64_t Inteiro64(const std::string& texto) {
  std::string t = rtl::Trim(texto);
  if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos)
    throw rtl::EConvertError("'" + texto + "' não é um valor inteiro válido");
  return std::stoll(t);
}

std::string Digitos(const std::string& texto) {
  std::string d;
  for (char c : texto)
    if (c >= '0' && c <= '9') d += c;
  return d;
}

std::string Primeiros(const std::string& texto, size_t n) {
  size_t i = 0;
  for (size_t k = 0; k < n && i < texto.size(); ++k) rtl::NextCodePoint(texto, i);
  return texto.substr(0, i);
}

std::string DataUtc(data::TField* f, const char* formato) {
  return f->IsNull() ? std::string() : rtl::FormatDateTime(formato, f->AsDateTime()) + " UTC";
}

// Pattern 9G990D000 with "." for decimals and "," between thousands.
std::string Peso(double valor) {
  std::string t = rtl::Trim(data::OracleNumberToChar(valor, "9G990D000"));
  for (char& c : t) c = c == '.' ? ',' : c == ',' ? '.' : c;
  return t;
}

// The slaughter data behind the deboning tables, one row per animal side. `@` stands after
// every slaughter-side table: read here, or through the link of the unit the raw material came
// from; the production tables are always this plant's. Here the quarters are those deboned
// here and those of an earlier deboning here whose product was this one's raw material;
// through a link only those deboned here from the unit's slaughter.
constexpr const char* kEntradas =
    "SELECT Q2.ID_TABELA_PCP, LA.DATA DATA_ABATE, LA.SEQUENCIA LOTE_ABATE, RA.SEQUENCIA_ABATE,"
    " RA.SEXO, Q2.BANDA, RA.QTDE_DENTES, AC.DESCRICAO ACABAMENTO,"
    " CASE WHEN Q2.BANDA = 1 THEN RA.PESO_BANDA1 ELSE RA.PESO_BANDA2 END PESO_QUENTE,"
    " PD.DATA DATA_DESOSSA, Q2.ID_PESAGEM_DESOSSA, FA.DESCRICAO QUARTO, EA.SIF, EA.RAZAO_SOCIAL,"
    " EA.CNPJ, EA.UF, EA.CIDADE, PRP.NOME PROPRIEDADE, PRP.CNPJ CNPJ_PROPRIEDADE,"
    " EN.NOME DONO, EN.CPF_CNPJ CPF_DONO, CI.UF UF_PROPRIEDADE, CI.NOME CIDADE_PROPRIEDADE,"
    " CI.LATITUDE, CI.LONGITUDE, PRP.NIRF, PRP.CAR, PRP.ID_PROPRIEDADE_RURAL,"
    " (SELECT MAX(NP.NUMERO_NOTA) FROM ZELTA_PEC.NOTA_PRODUTOR@ NP"
    "   WHERE NP.ID_ORDEM_COMPRA_GADO = RG.ID_ORDEM_COMPRA_GADO) NF_PROPRIEDADE,"
    " (SELECT MAX(R2.NUMERO_GTA) FROM ZELTA_PEC.RECEPCAO_GADO@ R2"
    "   WHERE R2.ID_ORDEM_COMPRA_GADO = RG.ID_ORDEM_COMPRA_GADO) GTA,"
    " (SELECT MAX(IT.CODIGO_SIF) FROM ZELTA_PCP.ITEM_TABELA_PCP IT"
    "   WHERE IT.ID_TABELA_PCP = Q.ID_TABELA_PCP) SIF_DESOSSA, ES.TIPO_PROTEINA"
    " FROM ZELTA_PCP.QUARTO Q"
    " JOIN ZELTA_PCP.QUARTO Q2 ON ";
constexpr const char* kQuartosLocais =
    "(Q.ID_REGISTRO_ABATE IS NOT NULL AND Q2.ID_QUARTO = Q.ID_QUARTO)"
    "   OR (Q.ID_REGISTRO_ABATE IS NULL AND Q2.ID_TABELA_PCP = Q.ID_TABELA_PCP_ORIGEM"
    "       AND Q2.ID_REGISTRO_ABATE IS NOT NULL)";
constexpr const char* kQuartosDaUnidade =
    "Q.ID_REGISTRO_ABATE IS NOT NULL AND Q2.ID_QUARTO = Q.ID_QUARTO";
constexpr const char* kEntradasTabelas =
    " JOIN ZELTA_PEC.REGISTRO_ABATE@ RA ON RA.ID_REGISTRO_ABATE = Q2.ID_REGISTRO_ABATE"
    " LEFT JOIN ZELTA_PEC.LOTE_ABATE@ LA ON LA.ID_LOTE_ABATE = RA.ID_LOTE_ABATE"
    " LEFT JOIN ZELTA_PEC.ACABAMENTO_CARCACA@ AC"
    "   ON AC.ID_ACABAMENTO_CARCACA = RA.ID_ACABAMENTO_CARCACA"
    " LEFT JOIN ZELTA_PCP.PESAGEM_DESOSSA PD ON PD.ID_PESAGEM_DESOSSA = Q2.ID_PESAGEM_DESOSSA"
    " LEFT JOIN ZELTA_PCP.FAMILIA FA ON FA.ID_FAMILIA = Q2.ID_FAMILIA"
    " LEFT JOIN ZELTA_FIS.EMPRESA@ EA ON EA.CODIGO_EMPRESA = RA.CODIGO_EMPRESA"
    " LEFT JOIN ZELTA_PEC.RECEPCAO_GADO@ RG ON RG.ID_RECEPCAO_GADO = RA.ID_RECEPCAO_GADO"
    " LEFT JOIN ZELTA_PEC.ESPECIE_GADO@ ES ON ES.ID_ESPECIE_GADO = RG.ID_ESPECIE_GADO"
    " LEFT JOIN ZELTA_PEC.ORDEM_COMPRA_GADO@ OC"
    "   ON OC.ID_ORDEM_COMPRA_GADO = RG.ID_ORDEM_COMPRA_GADO"
    " LEFT JOIN ZELTA_COOP.PROPRIEDADE_RURAL@ PRP"
    "   ON PRP.ID_PROPRIEDADE_RURAL = OC.ID_PROPRIEDADE_RURAL"
    " LEFT JOIN ZELTA_VEN.ENTIDADE@ EN ON EN.ID_ENTIDADE = PRP.ID_ENTIDADE"
    " LEFT JOIN ZELTA.CEP@ CE ON CE.CEP = PRP.CEP"
    " LEFT JOIN ZELTA.CIDADE@ CI ON CI.ID_CIDADE = CE.ID_CIDADE"
    " WHERE Q.ID_TABELA_PCP IN (";

// A link name as the database keeps it; anything else is no link (it goes into the text).
bool NomeDeLink(const std::string& nome) {
  if (nome.empty() || nome.size() > 128) return false;
  for (char c : nome)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '$' ||
          c == '#'))
      return false;
  return true;
}

std::string SqlEntradas(const std::string& link, size_t tabelas) {
  std::string sql = std::string(kEntradas) + (link.empty() ? kQuartosLocais : kQuartosDaUnidade) +
                    kEntradasTabelas;
  for (size_t i = 0; i < tabelas; ++i) sql += (i ? ", :T" : ":T") + std::to_string(i);
  sql += ") ORDER BY 1, 3, 4, 6";
  const std::string sufixo = link.empty() ? "" : "@" + link;
  for (size_t p = sql.find("@ "); p != std::string::npos; p = sql.find("@ ", p + sufixo.size()))
    sql.replace(p, 1, sufixo);
  return sql;
}

// The database link of the unit whose raw material the order's boxes are: the origin company of
// the first receiving-check record of the order that names a unit with a link.
std::string LinkOrigem(const rtl::Variant& pedido) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT TRIM(U.DBLINK) FROM ZELTA_VEN.CONSISTENCIA_ITEM_RECEPCAO CR"
      " JOIN ZELTA.UNIDADE U ON U.CODIGO_EMPRESA = CR.CODIGO_EMPRESA_ORIGEM"
      " WHERE CR.SEQUENCIAL_PEDIDO = :PEDIDO AND TRIM(U.DBLINK) IS NOT NULL"
      " ORDER BY CR.ID_CONSISTENCIA_ITEM_RECEPCAO");
  q.ParamByName("PEDIDO")->SetValue(pedido);
  q.Open();
  if (q.IsEmpty()) return "";
  const std::string link = q.Fields().Fields(0)->AsString();
  return NomeDeLink(link) ? link : std::string();
}

void LeEntradas(safetrace::pedido& p, const std::vector<std::int64_t>& tabelas,
                const std::string& link) {
  // Each table once, bound: the list comes from the boxes, never pasted into the text.
  std::vector<std::int64_t> ids = tabelas;
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  std::set<std::string> vistas;  // distinct rows over the sources
  // Here first; then, when the raw material came from a unit with a link, that unit's.
  std::vector<std::string> fontes{""};
  if (!link.empty()) fontes.push_back(link);
  for (const std::string& fonte : fontes) {
    data::TQuery q(&Database1());
    q.SetSQLText(SqlEntradas(fonte, ids.size()));
    for (size_t i = 0; i < ids.size(); ++i)
      q.ParamByName("T" + std::to_string(i))->SetAsInteger(ids[i]);
    q.Open();
    auto txt = [&](const char* c) { return q.FieldByName(c)->AsString(); };
    for (; !q.Eof(); q.Next()) {
      safetrace::entrada e;
      e.numeroPedido = txt("ID_TABELA_PCP");
      e.dataAbate = DataUtc(q.FieldByName("DATA_ABATE"), "yyyy-mm-dd hh:nn:ss");
      e.loteAbate = txt("LOTE_ABATE");
      e.sequencialAbateLote = txt("SEQUENCIA_ABATE");
      e.sexo = txt("SEXO");
      e.idBanda = txt("BANDA");
      e.qtdeDentes = static_cast<int>(q.FieldByName("QTDE_DENTES")->AsInteger());
      e.acabamento = txt("ACABAMENTO");
      e.pesoCarcacaQuente = Peso(q.FieldByName("PESO_QUENTE")->AsFloat());
      e.dataDesossa = DataUtc(q.FieldByName("DATA_DESOSSA"), "yyyy-mm-dd hh:nn:ss");
      e.loteDesossa = txt("ID_PESAGEM_DESOSSA");
      e.nomeQuarto = txt("QUARTO");
      e.sifFrigorifico = txt("SIF");
      e.razaosocialFrigorifico = txt("RAZAO_SOCIAL");
      e.cnpjFrigorifico = Inteiro64(Digitos(txt("CNPJ")));
      e.ufFrigorifico = txt("UF");
      e.municipioFrigorifico = txt("CIDADE");
      e.nomePropriedade = txt("PROPRIEDADE");
      bool semCnpj = q.FieldByName("CNPJ_PROPRIEDADE")->IsNull();
      e.razaoSocialPropriedade = semCnpj ? txt("DONO") : txt("PROPRIEDADE");
      e.cnpjPropriedade = Inteiro64(Digitos(semCnpj ? txt("CPF_DONO") : txt("CNPJ_PROPRIEDADE")));
      e.ufPropriedade = txt("UF_PROPRIEDADE");
      e.nirfPropriedade = txt("NIRF");
      e.municipioPropriedade = txt("CIDADE_PROPRIEDADE");
      e.latitudePropriedade = txt("LATITUDE");
      e.longitudePropriedade = txt("LONGITUDE");
      e.CAR = txt("CAR");
      e.codPropriedade = txt("ID_PROPRIEDADE_RURAL");
      e.nfPropriedade = txt("NF_PROPRIEDADE");
      e.GTA = txt("GTA");
      e.sifDesossa = txt("SIF_DESOSSA");
      std::string chave = MontaXMLSafeTrace(e);
      if (!vistas.insert(chave).second) continue;
      p.tipoProteina = txt("TIPO_PROTEINA");
      p.entradas.push_back(std::move(e));
    }
  }
}

safetrace::pedido MontaPedido(data::TQuery& pedidos, const TConfiguracao& c,
                              bool registrosAbate) {
  safetrace::pedido p;
  std::string chave = pedidos.FieldByName("SEQUENCIAL_PEDIDO")->AsString();
  p.numeroPedido = chave;
  p.emailRetorno = c.destinatario;
  p.siglaWebService = "SAFETRACE";

  data::TQuery caixas(&Database1());
  caixas.SetSQLText(
      "SELECT L.ID_LOTE, PR.DESCRICAO, NVL(TRIM(EAN.CODIGO_EAN), SUBSTR(PR.CODIGO_BARRA, 1, 13)) CODIGO,"
      " IPL.PESO, L.NUMERO_CAIXA, L.DATA_PRODUCAO, L.DATA_ABATE, L.CODIGO_SIF,"
      " N.NOTA_SAIDA, L.ID_PALLET_EXPEDICAO, C.CGC, E.SIF, IT.ID_TABELA_PCP,"
      " L.ID_ITEM_RECEPCAO, NVL(L.DATA_ABATE, OP.DATA_ABATE) DATA_ABATE_ORDEM,"
      " OP.CODIGO_SIF SIF_ORDEM, NVL(L.DATA_ABATE, IR.DATA_ABATE) DATA_ABATE_RECEPCAO,"
      " IR.CODIGO_SIF SIF_RECEPCAO"
      " FROM ZELTA_VEN.PEDIDO P"
      " JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"
      " JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
      " JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
      " JOIN ZELTA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
      " JOIN ZELTA_VEN.ITEM_PEDIDO_LOTE IPL ON IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO"
      " JOIN ZELTA_PCP.LOTE_ENTRADA L ON L.ID_LOTE = IPL.ID_LOTE"
      " JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"
      " LEFT JOIN ZELTA_PCP.ITEM_TABELA_PCP IT ON IT.ID_ITEM_TABELA_PCP = L.ID_ITEM_TABELA_PCP"
      " LEFT JOIN ZELTA_PCP.ORDEM_PRODUCAO OP ON OP.ID_ORDEM_PRODUCAO = IT.ID_ORDEM_PRODUCAO"
      " LEFT JOIN ZELTA_PCP.ITEM_RECEPCAO IR ON IR.ID_ITEM_RECEPCAO = L.ID_ITEM_RECEPCAO"
      " LEFT JOIN ZELTA_VEN.PRODUTO_EAN EAN ON EAN.CODIGO_PRODUTO = PR.CODIGO_PRODUTO"
      "   AND EAN.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND EAN.PADRAO = '13'"
      " WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO"
      " ORDER BY N.SEQUENCIAL_NOTA_SAIDA, IPL.ID_ITEM_PEDIDO_LOTE");
  caixas.ParamByName("PEDIDO")->SetValue(pedidos.FieldByName("SEQUENCIAL_PEDIDO")->Value());
  caixas.Open();
  std::vector<std::int64_t> tabelas;  // deboning table of each box
  for (; !caixas.Eof(); caixas.Next()) {
    if (!caixas.FieldByName("ID_TABELA_PCP")->IsNull())
      tabelas.push_back(caixas.FieldByName("ID_TABELA_PCP")->AsInteger());
    p.sifFrigorifico = caixas.FieldByName("SIF")->AsString();
    safetrace::caixa cx;
    cx.numeroPedido = Primeiros(chave, 10);
    cx.codigoProduto = Inteiro64(caixas.FieldByName("CODIGO")->AsString());
    cx.nomeProduto = Primeiros(caixas.FieldByName("DESCRICAO")->AsString(), 25);
    cx.pesoLiquidoProduto = Peso(caixas.FieldByName("PESO")->AsFloat());
    cx.idCaixa = Primeiros(caixas.FieldByName("NUMERO_CAIXA")->AsString(), 15);
    cx.dataDesossa = DataUtc(caixas.FieldByName("DATA_PRODUCAO"), "yyyy-mm-dd hh:nn:ss");
    // A plant that slaughters knows each box's own slaughter; one that only debones takes it
    // from the production order of the box's deboning, or from the reception item it came in.
    const char* abate = "DATA_ABATE";
    const char* sif = "CODIGO_SIF";
    if (!registrosAbate) {
      const bool recebida = !caixas.FieldByName("ID_ITEM_RECEPCAO")->IsNull();
      abate = recebida ? "DATA_ABATE_RECEPCAO" : "DATA_ABATE_ORDEM";
      sif = recebida ? "SIF_RECEPCAO" : "SIF_ORDEM";
    }
    cx.loteDesossa.inter = DataUtc(caixas.FieldByName(abate), "yyyy-mm-dd");
    cx.sifFrigorifico = caixas.FieldByName(sif)->AsString();
    cx.numeroNota = caixas.FieldByName("NOTA_SAIDA")->AsString();
    cx.palete = caixas.FieldByName("ID_PALLET_EXPEDICAO")->AsString();
    cx.cnpjDestino = Inteiro64(Digitos(caixas.FieldByName("CGC")->AsString()));
    p.caixas.push_back(std::move(cx));
  }
  if (!tabelas.empty())
    LeEntradas(p, tabelas, LinkOrigem(pedidos.FieldByName("SEQUENCIAL_PEDIDO")->Value()));
  if (p.sifFrigorifico.empty()) {
    data::TQuery e(&Database1());
    e.SetSQLText("SELECT SIF FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E");
    e.ParamByName("E")->SetValue(pedidos.FieldByName("CODIGO_EMPRESA")->Value());
    e.Open();
    p.sifFrigorifico = e.FieldByName("SIF")->AsString();
  }
  return p;
}

// The taking-part orders' records (one order, or all when `pedido` is 0).
safetrace::romaneio MontaRomaneioSafeTrace(double pedido, double romaneio) {
  data::TQuery abate(&Database1());
  abate.SetSQLText("SELECT COUNT(*) FROM ZELTA_PEC.REGISTRO_ABATE");
  abate.Open();
  bool registrosAbate = abate.Fields().Fields(0)->AsInteger() > 0;

  data::TQuery pedidos(&Database1());
  pedidos.SetSQLText(kPedidosParticipantes);
  pedidos.ParamByName("ROMANEIO")->SetAsFloat(romaneio);
  pedidos.ParamByName("PEDIDO")->SetAsFloat(pedido);
  pedidos.Open();
  safetrace::romaneio r;
  for (; !pedidos.Eof(); pedidos.Next()) {
    data::TQuery cfg(&Database1());
    r.pedidos.push_back(MontaPedido(
        pedidos, LeConfiguracaoSafeTrace(pedidos.FieldByName("CODIGO_EMPRESA")->AsFloat()),
        registrosAbate));
  }
  return r;
}

// Upsert of a stored message: the manifest's row or the order's.
void GravaLinha(const char* tabela, const char* chave, const char* sequencia, const char* id,
                const std::string& valorChave, const std::string& xml,
                const char* situacaoInicial) {
  data::TQuery q(&Database1());
  q.SetSQLText(std::string("SELECT COUNT(*) FROM ") + tabela + " WHERE " + chave + " = :CHAVE");
  q.ParamByName("CHAVE")->SetAsString(valorChave);
  q.Open();
  bool existe = q.Fields().Fields(0)->AsInteger() > 0;
  q.Close();
  if (existe) {
    q.SetSQLText(std::string("UPDATE ") + tabela +
                 " SET XML_REMESSA = :XML, DATA_GERACAO = SYSDATE, USUARIO_GERACAO = USER"
                 " WHERE " + chave + " = :CHAVE");
  } else {
    q.SetSQLText(std::string("INSERT INTO ") + tabela + " (" + id + ", " + chave +
                 ", XML_REMESSA, DATA_GERACAO, USUARIO_GERACAO, SITUACAO, ENVIADO_MANUAL)"
                 " VALUES (" +
                 sequencia + ".NEXTVAL, :CHAVE, :XML, SYSDATE, USER, :SITUACAO, 0)");
    q.ParamByName("SITUACAO")->SetAsString(situacaoInicial);
  }
  q.ParamByName("XML")->SetAsMemo(xml);
  q.ParamByName("CHAVE")->SetAsString(valorChave);
  q.ExecSQL();
}

struct TFormaGuardada {
  std::string pedido, xml;
};

// The stored forms of the orders whose own client takes part.
std::vector<TFormaGuardada> FormasGuardadas(double romaneio, double pedido,
                                            data::TDatabase& db = Database1()) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT P.SEQUENCIAL_PEDIDO, S.XML_REMESSA FROM ZELTA_VEN.PEDIDO P"
      " JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"
      " JOIN ZELTA_VEN.SAFETRACE_PEDIDO S ON S.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
      " WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO AND (:PEDIDO = 0 OR P.SEQUENCIAL_PEDIDO = :PEDIDO)"
      " AND C.ATIVO_SAFE_TRACE = 1 AND S.XML_REMESSA IS NOT NULL ORDER BY P.SEQUENCIAL_PEDIDO");
  q.ParamByName("ROMANEIO")->SetAsFloat(romaneio);
  q.ParamByName("PEDIDO")->SetAsFloat(pedido);
  q.Open();
  std::vector<TFormaGuardada> r;
  for (; !q.Eof(); q.Next())
    r.push_back({q.FieldByName("SEQUENCIAL_PEDIDO")->AsString(),
                 q.FieldByName("XML_REMESSA")->AsString()});
  return r;
}

// A connection of its own, "SafeTrace", with the shared session's parameters, larger blob
// reads, and the role, language settings and company of the module's connections.
std::unique_ptr<data::TDatabase> ConexaoSafeTrace() {
  data::TDatabase& principal = Database1();
  rtl::TStringList params = principal.GetSession().Params();
  params.SetValue("BLOB SIZE", "32768");
  params.SetValue("BLOBS TO CACHE", "32768");
  std::unique_ptr<data::TDatabase> db = principal.OpenSecondConnection(&params);
  db->SetDatabaseName("SafeTrace");
  DataModule_Library->Database1AfterConnect(*db);
  return db;
}

std::string EnviaPedidosSafeTrace(const TConfiguracao& c, double pedido, double romaneio) {
  std::string resposta;
  std::unique_ptr<data::TDatabase> conexao = ConexaoSafeTrace();
  for (const TFormaGuardada& f : FormasGuardadas(romaneio, pedido, *conexao)) {
    if (!resposta.empty()) resposta += ", ";
    resposta += EnviaXMLSafeTrace(c.url, f.xml, rtl::Trim(c.usuario), rtl::Trim(c.senha));
  }
  return resposta;
}

void NotificaFalhaSafeTrace(const std::string& destinatario, const std::string& resposta,
                            double empresa, const rtl::Variant& autoTexto, double romaneio) {
  try {
    data::TQuery t(&Database1());
    t.SetSQLText(
        "SELECT A.ASSUNTO, A.MENSAGEM, PN.ID_PROCESSO_NOTIFICACAO, PN.REMETENTE_DEFAULT"
        " FROM ZELTA.AUTO_TEXTO A JOIN ZELTA.PROCESSO_NOTIFICACAO PN"
        "   ON PN.ID_PROCESSO_NOTIFICACAO = A.ID_PROCESSO_NOTIFICACAO"
        " WHERE A.ID_AUTO_TEXTO = :ID");
    t.ParamByName("ID")->SetValue(autoTexto);
    t.Open();
    std::string assunto = t.IsEmpty() ? "" : t.FieldByName("ASSUNTO")->AsString();
    std::string corpo = t.IsEmpty() ? "" : t.FieldByName("MENSAGEM")->AsString();
    std::int64_t processo = t.IsEmpty() ? 0 : t.FieldByName("ID_PROCESSO_NOTIFICACAO")->AsInteger();
    std::string remetente = t.IsEmpty() ? "" : t.FieldByName("REMETENTE_DEFAULT")->AsString();

    data::TQuery s(&Database1());
    s.SetSQLText("SELECT ID_SAFETRACE FROM ZELTA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = :R");
    s.ParamByName("R")->SetAsFloat(romaneio);
    s.Open();
    std::int64_t idSafeTrace = s.IsEmpty() ? 0 : s.Fields().Fields(0)->AsInteger();

    if (corpo.empty())
      corpo = "Falha ao enviar o XML de Integração Safe Trace para o romanenio "
              "<SEQUENCIAL_ROMANEIO>.";
    corpo += resposta;
    std::string marca = "<SEQUENCIAL_ROMANEIO>";
    std::string chave = std::to_string(static_cast<long long>(romaneio));
    for (size_t p = 0; (p = rtl::UpperCase(corpo).find(marca, p)) != std::string::npos;
         p += chave.size())
      corpo.replace(p, marca.size(), chave);
    if (assunto.empty()) assunto = "Falha envio/estrutura Integração Safe Trace";

    std::int64_t id = ProximoSequencial("ZELTA.SQ_NOTIFICACAO");
    data::TQuery q(&Database1());
    q.SetSQLText(
        "INSERT INTO ZELTA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO,"
        " USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA,"
        " CHAVE, CODIGO_EMPRESA) VALUES (:ID, :PROCESSO, TRUNC(SYSDATE), :USUARIO, 'E',"
        " :REMETENTE, :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, 'ZELTA_VEN.SAFETRACE', :CHAVE,"
        " :EMPRESA)");
    q.ParamByName("ID")->SetAsInteger(id);
    q.ParamByName("PROCESSO")->SetAsInteger(processo);
    q.ParamByName("USUARIO")->SetAsString(rtl::Trim(UsuarioAtual()));
    q.ParamByName("REMETENTE")->SetAsString(remetente);
    q.ParamByName("DESTINATARIO")->SetAsString(destinatario);
    q.ParamByName("ASSUNTO")->SetAsString(assunto);
    q.ParamByName("MENSAGEM")->SetAsMemo(corpo);
    q.ParamByName("CHAVE")->SetAsString(std::to_string(idSafeTrace));
    q.ParamByName("EMPRESA")->SetAsFloat(empresa);
    q.ExecSQL();
    if (Database1().InTransaction()) Database1().Commit();
  } catch (const std::exception& e) {
    vcl::MessageDlg(std::string("Erro ao gerar Notificação. Erro: ") + e.what(), vcl::mtError,
                    {vcl::mbOK});
  }
}

}  // namespace

void DefineBibliotecaSafeTrace(const std::string& arquivo) {
  Biblioteca() = arquivo;
}
const std::string& BibliotecaSafeTrace() {
  return Biblioteca();
}

std::string MontaXMLSafeTrace(const safetrace::romaneio& dados) {
  return Texto(dados);
}
std::string MontaXMLSafeTrace(const safetrace::romaneio& dados, const std::string& arquivo) {
  return Texto(dados, arquivo);
}
std::string MontaXMLSafeTrace(const safetrace::pedido& dados) {
  return Texto(dados);
}
std::string MontaXMLSafeTrace(const safetrace::entrada& dados) {
  return Texto(dados);
}

safetrace::romaneio GeraDadosSafeTracePedido(double pedido, double romaneio) {
  try {
    return MontaRomaneioSafeTrace(pedido, romaneio);
  } catch (const std::exception& e) {
    throw rtl::Exception(std::string("Erro na geração dos dados de Integração Safe Trace: ") +
                         e.what());
  }
}

void GravaXMLSafeTrace(const safetrace::romaneio& dados, double romaneio) {
  std::string lista;
  std::vector<std::pair<std::string, std::string>> pedidos;
  try {
    lista = MontaXMLSafeTrace(dados);
    for (const auto& p : dados.pedidos) pedidos.emplace_back(p.numeroPedido, MontaXMLSafeTrace(p));
  } catch (const std::exception& e) {
    throw rtl::Exception(
        std::string("Erro na gravação do XML de Integração Safe Trace - Serialização dos dados - ") +
        e.what());
  }
  try {
    // A manifest whose message was only generated is still to be sent: "Enviado" there would
    // keep the clerk from sending it. The orders' rows are never updated by a sending, so they
    // keep the state they always had.
    GravaLinha("ZELTA_VEN.SAFETRACE", "SEQUENCIAL_ROMANEIO", "ZELTA_VEN.SQ_SAFETRACE",
               "ID_SAFETRACE", std::to_string(static_cast<long long>(romaneio)), lista, "P");
    for (const auto& [pedido, xml] : pedidos)
      GravaLinha("ZELTA_VEN.SAFETRACE_PEDIDO", "SEQUENCIAL_PEDIDO", "ZELTA_VEN.SQ_SAFETRACE_PEDIDO",
                 "ID_SAFETRACE_PEDIDO", pedido, xml, "E");
  } catch (const std::exception& e) {
    throw rtl::Exception(std::string("Erro na gravação do XML de Integração Safe Trace ") +
                         e.what());
  }
}

void LeXMLSafeTrace(std::string& xml, double romaneio) {
  data::TQuery q(&Database1());
  q.SetSQLText("SELECT XML_REMESSA FROM ZELTA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = :R");
  q.ParamByName("R")->SetAsFloat(romaneio);
  q.Open();
  xml = q.IsEmpty() ? std::string() : q.Fields().Fields(0)->AsString();
}

void GravaEnvioSafeTrace(const std::string& situacao, double romaneio) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "UPDATE ZELTA_VEN.SAFETRACE SET DATA_ENVIO = SYSDATE, USUARIO_ENVIO = USER,"
      " SITUACAO = :S WHERE SEQUENCIAL_ROMANEIO = :R");
  q.ParamByName("S")->SetAsString(situacao);
  q.ParamByName("R")->SetAsFloat(romaneio);
  q.ExecSQL();
}

void AtualizaSituacaoSafeTrace(const std::string& situacao, double romaneio) {
  if (situacao == "E") return GravaEnvioSafeTrace(situacao, romaneio);
  data::TQuery q(&Database1());
  q.SetSQLText("UPDATE ZELTA_VEN.SAFETRACE SET SITUACAO = :S WHERE SEQUENCIAL_ROMANEIO = :R");
  q.ParamByName("S")->SetAsString(situacao);
  q.ParamByName("R")->SetAsFloat(romaneio);
  q.ExecSQL();
}

void ExportaXMLSafeTrace(const std::string& arquivo, const std::string&, std::string& lista,
                         double romaneio) {
  fs::path p(arquivo);
  lista.clear();
  std::unique_ptr<data::TDatabase> conexao = ConexaoSafeTrace();
  for (const TFormaGuardada& f : FormasGuardadas(romaneio, 0, *conexao)) {
    fs::path nome = p.parent_path() / (p.stem().string() + "_PED" + f.pedido + p.extension().string());
    SalvaTextoEmArquivo(nome.string(), f.xml);
    lista += nome.string() + "\r\n";
  }
}

std::string EnviaXMLSafeTrace(const std::string& url, const std::string& xml,
                              const std::string& usuario, const std::string& senha) {
  fs::path arquivo = fs::path(PastaPrograma()) / Biblioteca();
  std::error_code ec;
  if (!fs::exists(arquivo, ec))
    throw rtl::Exception("DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique.");
  void* biblioteca = ::dlopen(arquivo.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!biblioteca) {
    const char* erro = ::dlerror();
    throw rtl::Exception(erro ? erro : "Não foi possível carregar " + arquivo.string());
  }
  try {
    using TEnvioXML = const char* (*)(const char*, const char*, const char*, const char*);
    auto envio = reinterpret_cast<TEnvioXML>(::dlsym(biblioteca, "envioXML"));
    if (!envio) throw rtl::Exception("envioXML não encontrada em " + arquivo.filename().string());
    std::string a = rtl::Utf8ToCp1252(url), b = rtl::Utf8ToCp1252(xml),
                c = rtl::Utf8ToCp1252(usuario), d = rtl::Utf8ToCp1252(senha);
    const char* resposta = envio(a.c_str(), b.c_str(), c.c_str(), d.c_str());
    std::string texto = TextoRespostaSafeTrace(resposta);
    ::dlclose(biblioteca);
    return texto;
  } catch (const std::exception& e) {
    ::dlclose(biblioteca);
    throw rtl::Exception(std::string("Falha na comunicação com o WebService Safe Trace ") +
                         e.what());
  }
}

void EnviaSafeTraceRomaneio(std::string& xml, int regera, double romaneio, double empresa) {
  TConfiguracao c = LeConfiguracaoSafeTrace(empresa);
  if (!c.integra) return;
  if (c.url.empty()) throw rtl::Exception("URL do webservice não está parametrizado!");
  if (c.usuario.empty())
    throw rtl::Exception("O Usuário do webservice não está parametrizado!");
  if (c.senha.empty()) throw rtl::Exception("A Senha do webservice não está parametrizado!");
  if (c.destinatario.empty())
    throw rtl::Exception(
        "O email do destinatário de Notificação em caso de falha de envio/estrutura não está "
        "parametrizado!");

  data::TQuery pedidos(&Database1());
  pedidos.SetSQLText(kPedidosParticipantes);
  pedidos.ParamByName("ROMANEIO")->SetAsFloat(romaneio);
  pedidos.ParamByName("PEDIDO")->SetAsFloat(0);
  pedidos.Open();

  std::string resposta;
  try {
    for (; !pedidos.Eof(); pedidos.Next()) {
      double pedido = pedidos.FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
      bool clienteAtivo = pedidos.FieldByName("CLIENTE_ATIVO")->AsInteger() == 1;
      bool guardada = !FormasGuardadas(romaneio, pedido).empty();
      if (clienteAtivo && !guardada) xml.clear();
      // An order about to be sent without a stored form is stored first, so that it is sent.
      bool grava = regera != 0 || (clienteAtivo && !guardada);
      if (xml.empty() || grava) {
        safetrace::romaneio dados = GeraDadosSafeTracePedido(pedido, romaneio);
        if (grava) GravaXMLSafeTrace(dados, romaneio);
      }
      resposta = EnviaPedidosSafeTrace(c, pedido, romaneio);
      if (RespostaSafeTraceFalhou(resposta))
        throw rtl::Exception(resposta + " Pedido: " + pedidos.FieldByName("SEQUENCIAL_PEDIDO")->AsString());
    }
    // Marked sent once every order to be sent went through.
    GravaEnvioSafeTrace("E", romaneio);
  } catch (const std::exception& e) {
    AtualizaSituacaoSafeTrace("P", romaneio);
    NotificaFalhaSafeTrace(c.destinatario, resposta, empresa, c.autoTexto, romaneio);
    // The transport's own text is not the clerk's.
    const auto* rede = dynamic_cast<const net::ENetError*>(&e);
    throw rtl::Exception(std::string("Falha no envio do XML. Erro: ") +
                         (rede ? net::DescricaoFalha(*rede) + "." : std::string(e.what())));
  }
}

std::vector<std::int64_t> PedidosSafeTrace(double romaneio) {
  data::TQuery q(&Database1());
  q.SetSQLText(kPedidosParticipantes);
  q.ParamByName("ROMANEIO")->SetAsFloat(romaneio);
  q.ParamByName("PEDIDO")->SetAsFloat(0);
  q.Open();
  std::vector<std::int64_t> pedidos;
  for (; !q.Eof(); q.Next()) pedidos.push_back(q.FieldByName("SEQUENCIAL_PEDIDO")->AsInteger());
  return pedidos;
}

bool PossuiXMLSafeTracePedido(double romaneio) {
  return !FormasGuardadas(romaneio, 0).empty();
}

void AdicionaLogSafeTrace(vcl::TCustomRichEdit* editor, const std::string& texto,
                          vcl::TColor cor) {
  AdicionaLogMonitoramento(editor, texto, cor);
}
