#include "inbound/intake/GeracaoNotaEntradaDFe.h"

#include <atomic>
#include <charconv>
#include <unistd.h>

#include "edoc/manager/U_ControleTipoDocumento.h"
#include "inbound/import/LeituraImportacaoXml.h"
#include "inbound/import/LeituraPrimeiraGeracaoImportacaoXml.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/XmlDom.h"

namespace geracaodfe {

namespace {

std::string Texto(data::TDatabase& db, const char* sql, const std::string& valor) {
  data::TQuery q(&db);
  q.SetSQLText(sql);
  q.ParamByName("V")->SetAsString(valor);
  q.Open();
  return q.Eof() || q.Fields()[0]->IsNull() ? std::string() : q.Fields()[0]->AsString();
}

void Executa(data::TDatabase& db, const char* sql, double idLinha) {
  data::TQuery q(&db);
  q.SetSQLText(sql);
  q.ParamByName("ID")->SetAsFloat(idLinha);
  q.ExecSQL();
}

}  // namespace

std::string DescricaoSituacaoSefaz(const std::string& letra) {
  if (letra == "A") return "AUTORIZADA";
  if (letra == "C") return "CANCELADA";
  if (letra == "G") return "DENEGADA";
  return "";
}

std::string SituacaoDoStatus(int cStat) {
  // Use denied (110, 205) and the issuer's or recipient's irregularity (301 to 303).
  switch (cStat) {
    case 110:
    case 205:
    case 301:
    case 302:
    case 303:
      return "DENEGADA";
    default:
      break;
  }
  std::string letra;
  RetornaSituacaoCStat(cStat, letra);
  return DescricaoSituacaoSefaz(letra);
}

int StatusDaResposta(const std::string& cStat) {
  const std::string t = rtl::Trim(cStat);
  int v = 0;
  const auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (erro != std::errc() || fim != t.data() + t.size()) return 0;
  return v == 653 ? 3 : v;
}

std::string UFPorCodigoOrgao(data::TDatabase& db, const std::string& codigo) {
  if (codigo.empty()) return "";
  return Texto(db, "SELECT MIN(UF) FROM ZELTA_MAT.ESTADO WHERE CODIGO_ORGAO_SEFAZ = :V",
               codigo);
}

std::string CodigoOrgaoPorUF(data::TDatabase& db, const std::string& uf) {
  const std::string c = Texto(
      db, "SELECT MIN(CODIGO_ORGAO_SEFAZ) FROM ZELTA_MAT.ESTADO WHERE UF = :V", uf);
  // A number column may come back as "43.0" from some engines.
  const auto ponto = c.find('.');
  return ponto == std::string::npos ? c : c.substr(0, ponto);
}

TVersaoDFe VersaoDFe(const std::string& xml, const std::string& especie) {
  using importacaoxml::TTipoDocumento;
  const importacaoxml::TVersaoDocumento v = importacaoxml::VersaoDocumento(xml);
  TVersaoDFe r;
  const bool cte = rtl::UpperCase(especie) == "CTE";
  const TTipoDocumento esperado = cte ? TTipoDocumento::CTe : TTipoDocumento::NFe;
  if (v.tipo == esperado) {
    r.versao = v.versao;
    return r;
  }
  if (cte && v.tipo == TTipoDocumento::Desconhecido) {
    // The version routine already refused what is no well-formed XML.
    xml::Document doc;
    doc.LoadFromString(xml);
    const xml::Node raiz = doc.DocumentElement();
    r.gtve = raiz && raiz.LocalName() == "GTVeProc";
  }
  return r;
}

std::string CnpjTomadorCTe(const std::string& xml) {
  xml::Document doc;
  doc.LoadFromString(xml);
  xml::Node cte = doc.DocumentElement();
  if (cte && cte.LocalName() == "cteProc") cte = importacaoxml::NoFilho(cte, "CTe");
  const xml::Node infCte = importacaoxml::NoFilho(cte, "infCte");
  if (!infCte) return "";
  // A taker other than the parties (toma4) names its own document.
  const xml::Node toma4 = importacaoxml::NoDoCaminho(infCte, {"ide", "toma4"});
  std::string cnpj = importacaoxml::TextoDoNo(importacaoxml::NoFilho(toma4, "CNPJ"));
  if (!toma4) cnpj = importacaoxml::TomadorPrimeiraGeracao(infCte).cnpj;
  std::string digitos;
  for (char c : cnpj)
    if (c >= '0' && c <= '9') digitos += c;
  return digitos;
}

bool VersaoAceita(const std::string& versao, const std::string& especie) {
  if (rtl::UpperCase(especie) == "CTE") return versao == "3.00" || versao == "4.00";
  return versao == "4.00";
}

void MarcaCancelada(data::TDatabase& db, double idLinha) {
  Executa(db,
          "UPDATE ZELTA_FIS.MDE_CONSULTARETORNO SET SITUACAO_NFE = 'CANCELADA'"
          " WHERE ID_MDECONSULTARETORNO = :ID",
          idLinha);
}

void MarcaGTVe(data::TDatabase& db, double idLinha) {
  Executa(db,
          "UPDATE ZELTA_FIS.MDE_CONSULTARETORNO SET SITUACAO_NFE = 'GTVe',"
          " ARQUIVO_XML_INVALIDO = 'S', IGNORAR_IMPORTACAO = 1"
          " WHERE ID_MDECONSULTARETORNO = :ID",
          idLinha);
}

void MarcaBaixada(data::TDatabase& db, double idLinha, const std::string& especie) {
  data::TQuery q(&db);
  q.SetSQLText(
      "UPDATE ZELTA_FIS.MDE_CONSULTARETORNO SET CIENCIAOPERACAO_CONFIRMADA = 'S',"
      " XML_DOWNLOAD = 'S', XML_EXPORTADO = 'S',"
      " WEBSERVICE_RETORNO = NVL(:RETORNO, WEBSERVICE_RETORNO)"
      " WHERE ID_MDECONSULTARETORNO = :ID");
  if (rtl::UpperCase(especie) == "NFE")
    q.ParamByName("RETORNO")->SetAsString("Download NFe gerado a partir da importação");
  else
    q.ParamByName("RETORNO")->SetValue(rtl::Variant());
  q.ParamByName("RETORNO")->SetDataType(data::ftString);
  q.ParamByName("ID")->SetAsFloat(idLinha);
  q.ExecSQL();
}

void GuardaXmlBaixado(data::TDatabase& db, const std::string& chave, double idLinha,
                      const std::string& especie, const std::string& xml) {
  db.StartTransaction();
  try {
    data::TQuery q(&db);
    q.SetSQLText(
        "INSERT INTO ZELTA_FIS.MDE_XMLNFE (CHAVE, ID_MDECONSULTARETORNO, TIPO_CONSULTA,"
        " ARQUIVO_XML) VALUES (:CHAVE, :ID, :TIPO, :XML)");
    q.ParamByName("CHAVE")->SetAsString(chave);
    q.ParamByName("ID")->SetAsFloat(idLinha);
    q.ParamByName("TIPO")->SetAsString(rtl::UpperCase(especie));
    q.ParamByName("XML")->SetAsMemo(xml);
    q.ExecSQL();
    MarcaBaixada(db, idLinha, especie);
    db.Commit();
  } catch (...) {
    db.Rollback();
    throw;
  }
}

TReservaLinha::TReservaLinha(data::TDatabase& db, double idLinha) : db_(db), id_(idLinha) {
  static std::atomic<long> contador{0};
  // Unique among the workstations: the machine, the process and the attempt.
  char maquina[64] = {};
  gethostname(maquina, sizeof maquina - 1);
  marca_ = std::string(maquina) + "-" + std::to_string(getpid()) + "-" +
           std::to_string(++contador);
  data::TQuery q(&db_);
  q.SetSQLText(
      "UPDATE ZELTA_FIS.MDE_CONSULTARETORNO SET GERACAO_RESERVA = :MARCA,"
      " GERACAO_RESERVA_DATA = SYSDATE"
      " WHERE ID_MDECONSULTARETORNO = :ID"
      "   AND (GERACAO_RESERVA IS NULL OR GERACAO_RESERVA_DATA < SYSDATE - 0.5)");
  q.ParamByName("MARCA")->SetAsString(marca_);
  q.ParamByName("ID")->SetAsFloat(id_);
  q.ExecSQL();
  tomada_ = q.RowsAffected() == 1;
}

TReservaLinha::~TReservaLinha() {
  if (!tomada_) return;
  try {
    data::TQuery q(&db_);
    q.SetSQLText(
        "UPDATE ZELTA_FIS.MDE_CONSULTARETORNO SET GERACAO_RESERVA = NULL,"
        " GERACAO_RESERVA_DATA = NULL"
        " WHERE ID_MDECONSULTARETORNO = :ID AND GERACAO_RESERVA = :MARCA");
    q.ParamByName("MARCA")->SetAsString(marca_);
    q.ParamByName("ID")->SetAsFloat(id_);
    q.ExecSQL();
  } catch (const std::exception&) {
    // A reservation that could not be freed lapses after half a day.
  }
}

}  // namespace geracaodfe
