#include "inbound/intake/DestinadosNotaEntrada.h"

#include <exception>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/XmlDom.h"

namespace destinados {

namespace {

std::string Txt(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

bool Um(const std::string& v, std::initializer_list<const char*> valores) {
  for (const char* c : valores)
    if (v == c) return true;
  return false;
}

void Executa(data::TDatabase& db, const std::string& sql,
             std::initializer_list<std::pair<const char*, rtl::Variant>> binds,
             std::int64_t* linhas = nullptr) {
  data::TQuery q(&db);
  q.SetSQLText(sql);
  for (const auto& [nome, valor] : binds) {
    data::TParam* p = q.ParamByName(nome);
    if (valor.IsNull()) p->SetDataType(data::ftString);
    p->SetValue(valor);
  }
  q.ExecSQL();
  if (linhas) *linhas = q.RowsAffected();
}

}  // namespace

TAparencia AparenciaLinha(const TEstadoLinha& l) {
  TAparencia a;
  if (rtl::UpperCase(l.Situacao) != "AUTORIZADA") {
    a.Riscada = true;
    return a;
  }
  const bool semNota = l.Cadastrado == "Não";
  const bool manifestado = Um(l.MDe, {"Sim", "Sim/Confirmado"});
  // The first line that fits gives the colour, as the legend reads from top to bottom.
  if (l.MDe == "Não" && l.XML == "Não" && semNota && l.Ciencia == "N")
    a.Legenda = TLegenda::Pendente;
  else if (l.MDe == "Sim" && l.XML == "Não" && semNota && Um(l.Evento, {"2", "CC"}) &&
           l.Ciencia == "S")
    a.Legenda = TLegenda::Manifestado;
  else if (l.MDe == "Sim/Confirmado" && l.XML == "Não" && semNota && Um(l.Evento, {"1", "CO"}) &&
           l.Ciencia == "S")
    a.Legenda = TLegenda::ManifestadoConfirmado;
  else if (l.MDe == "Sim" && l.XML == "Não" && semNota &&
           Um(l.Evento, {"3", "4", "DO", "OR"}) && l.Ciencia == "S")
    a.Legenda = TLegenda::Desconhecimento;
  else if (manifestado && l.XML == "Sim" && semNota && l.Ciencia == "S")
    a.Legenda = TLegenda::XmlBaixado;
  else if (manifestado && l.Ciencia == "N")
    a.Legenda = TLegenda::Pendente;
  return a;
}

TEmitenteCTe LeEmitenteCTe(const std::string& texto) {
  TEmitenteCTe e;
  if (texto.empty()) return e;
  constexpr std::string_view kNamespaceCTe = "http://www.portalfiscal.inf.br/cte";
  auto filho = [&](xml::Node n, std::string_view nome) {
    for (xml::Node c = n ? n.FirstChild() : xml::Node(); c; c = c.NextSibling())
      if (c.IsElement() && c.LocalName() == nome && c.NamespaceURI() == kNamespaceCTe) return c;
    return xml::Node();
  };
  auto texto_ = [&](xml::Node n, std::string_view nome) {
    const xml::Node c = filho(n, nome);
    const xml::Node t = c ? c.FirstChild() : xml::Node();
    return t && t.IsTextLike() ? std::string(t.Value()) : std::string();
  };
  try {
    xml::Document d;
    d.LoadFromString(texto);
    const xml::Node raiz = d.DocumentElement();
    if (!raiz || raiz.LocalName() != "cteProc" || raiz.NamespaceURI() != kNamespaceCTe) return e;
    const xml::Node inf = filho(filho(raiz, "CTe"), "infCte");
    const xml::Node emit = filho(inf, "emit");
    e.Cnpj = texto_(emit, "CNPJ");
    e.Nome = texto_(emit, "xNome");
    e.ValorPrestacao = texto_(filho(inf, "vPrest"), "vTPrest");
  } catch (const std::exception&) {
    // A stored text that is not XML (or carries a DTD) shows the row's own columns.
    return {};
  }
  return e;
}

std::string DescricaoEvento(const std::string& c, bool comCancelamento) {
  if (Um(c, {"1", "CO"})) return "Confirmação da Operação";
  if (Um(c, {"2", "CC"})) return "Ciência da Operação";
  if (Um(c, {"3", "DO"})) return "Desconhecimento";
  if (Um(c, {"4", "OR"})) return "Operação não Realizada";
  if (c == "X") return "Desacordo";
  if (c == "CX" && comCancelamento) return "Cancelamento Desacordo";
  return "";
}

int NumeroEventoNFe(const std::string& evento) {
  if (evento == kConhecimento) return 2;
  if (evento == kConfirmacao) return 1;
  if (evento == kDesconhecimento) return 3;
  if (evento == kNaoRealizada) return 4;
  return 0;
}

TParametrosEdoc LeParametrosEdoc(data::TDataSet& q) {
  TParametrosEdoc p;
  if (!q.Active() || q.IsEmpty()) return p;
  auto campo = [&q](const char* nome) {
    data::TField* f = q.FindField(nome);
    return f ? rtl::Trim(Txt(f->Value())) : std::string();
  };
  p.Host = rtl::LowerCase(campo("XML_HOST"));
  p.Porta = campo("XML_PORTA");
  p.Grupo = campo("XML_GRUPO");
  p.Usuario = campo("XML_USUARIO");
  p.SenhaConfigurada = !campo("XML_SENHA").empty();
  p.Delimitador = campo("EDOC_DELIMITADOR");
  for (char c : campo("CNPJ"))
    if (c >= '0' && c <= '9') p.Cnpj += c;
  p.Fuso = campo("FUSO_HORARIO");
  p.Uf = campo("UF");
  return p;
}

std::vector<std::string> FaltasParametrosEdoc(const TParametrosEdoc& p) {
  std::vector<std::string> faltas;
  if (p.Host.empty()) faltas.push_back("Atenção! Host não configurado!");
  if (p.Porta.empty()) faltas.push_back("Atenção! Porta não configurada!");
  if (p.Grupo.empty()) faltas.push_back("Atenção! Grupo não configurado!");
  if (p.Usuario.empty()) faltas.push_back("Atenção! Usuario não configurado!");
  if (!p.SenhaConfigurada) faltas.push_back("Atenção! Senha não configurada!");
  if (p.Delimitador.empty()) faltas.push_back("Atenção! Delimitador não configurado!");
  return faltas;
}

std::string TextoHostNaoConfigurado(const std::string& cnpj) {
  return "Atenção! Host não configurado para CNPJ " + cnpj;
}

std::string EnderecoEdoc(const std::string& host, const std::string& porta) {
  const std::string h = rtl::Trim(host);
  if (rtl::LowerCase(h).rfind("http", 0) == 0) return h + ":" + porta;
  return "http://" + h + ":" + porta;
}

std::string DataHoraEvento(data::TDatabase& db) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT TO_CHAR(CURRENT_DATE, 'RRRR-MM-DD') || 'T' || TO_CHAR(CURRENT_DATE, 'HH24:MI:SS')"
      " FROM DUAL");
  q.Open();
  return Txt(q.Fields()[0]->Value());
}

TUltimoEvento UltimoEvento(data::TDatabase& db, const std::string& chave) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT H.EVENTO, H.PROTOCOLO FROM ZELTA_NFE.HISTORICO_MANIFESTO H"
      " WHERE H.ID_HISTORICO_MANIFESTO = (SELECT MAX(M.ID_HISTORICO_MANIFESTO)"
      " FROM ZELTA_NFE.HISTORICO_MANIFESTO M WHERE M.CHAVE_ACESSO = :CHAVE)");
  q.ParamByName("CHAVE")->SetAsString(chave);
  q.Open();
  if (q.IsEmpty()) return {};
  return {Txt(q.FieldByName("EVENTO")->Value()), Txt(q.FieldByName("PROTOCOLO")->Value())};
}

namespace {

// The history row of one event; `soSeNovo` writes it only when the key has none of that event,
// in the same statement.
std::int64_t InsereManifesto(data::TDatabase& db, const std::string& chave,
                             const std::string& evento, const std::string& retorno,
                             const std::string& protocolo, bool soSeNovo) {
  const std::string insere =
      "INSERT INTO ZELTA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO,"
      " DATA_EVENTO, EVENTO, JUSTIFICATIVA, USUARIO, WEBSERVICE_RETORNO, PROTOCOLO)";
  const std::string valores =
      "ZELTA_NFE.SQ_HISTORICO_MANIFESTO.NEXTVAL, :CHAVE, SYSDATE, :EVENTO, NULL, USER, :RETORNO,"
      " :PROTOCOLO";
  std::int64_t linhas = 0;
  data::EmPasso(db, [&] {
    Executa(db,
            soSeNovo ? insere + " SELECT " + valores +
                           " FROM DUAL WHERE NOT EXISTS (SELECT 1"
                           " FROM ZELTA_NFE.HISTORICO_MANIFESTO H WHERE H.CHAVE_ACESSO = :CHAVE"
                           " AND H.EVENTO = :EVENTO)"
                     : "BEGIN\n  " + insere + "\n  VALUES (" + valores + ");\nEND;",
            {{"CHAVE", rtl::Variant(chave)},
             {"EVENTO", rtl::Variant(evento)},
             {"RETORNO", rtl::Variant(retorno)},
             {"PROTOCOLO", protocolo.empty() ? rtl::Variant() : rtl::Variant(protocolo)}},
            &linhas);
  });
  return linhas;
}

}  // namespace

void RegistraManifesto(data::TDatabase& db, const std::string& chave, const std::string& evento,
                       const std::string& retorno, const std::string& protocolo) {
  InsereManifesto(db, chave, evento, retorno, protocolo, false);
}

bool RegistraManifestoDuplicado(data::TDatabase& db, const std::string& chave,
                                const std::string& evento, const std::string& retorno,
                                const std::string& protocolo) {
  // One statement, so two clerks sending the same event write one row between them.
  return InsereManifesto(db, chave, evento, retorno, protocolo, true) == 1;
}

bool MarcaImportacaoIgnorada(data::TDatabase& db, double id, bool ignorar) {
  std::int64_t linhas = 0;
  // The row is changed only from the state the clerk saw, so two clerks never both think
  // they moved it.
  data::EmPasso(db, [&] {
    Executa(db,
            "UPDATE ZELTA_FIS.MDE_CONSULTARETORNO SET IGNORAR_IMPORTACAO = :NOVO"
            " WHERE ID_MDECONSULTARETORNO = :ID AND NVL(IGNORAR_IMPORTACAO, 0) = :ANTIGO",
            {{"NOVO", rtl::Variant(ignorar ? 1 : 0)},
             {"ID", rtl::Variant(id)},
             {"ANTIGO", rtl::Variant(ignorar ? 0 : 1)}},
            &linhas);
  });
  return linhas == 1;
}

}  // namespace destinados
