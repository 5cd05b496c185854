#include "frame/routines/U_ZELTA.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <unordered_map>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/LeiturasNota.h"
#include "frame/routines/Rotinas.h"
#include "platform/data/OracleDialect.h"
#include "platform/data/Session.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf.h"
#include "platform/vcl/StdCtrls.h"

namespace {

const char* const kQuebra = "\r\n";

std::unique_ptr<data::TQuery> NovaConsulta(const std::string& sql) {
  auto q = std::make_unique<data::TQuery>(&Database1());
  q->SetSQLText(sql);
  return q;
}

// First column of the first row, null when there is none.
rtl::Variant PrimeiroValor(data::TQuery& q) {
  q.Open();
  if (q.IsEmpty()) return {};
  return q.Fields()[0]->Value();
}

// A name that goes into the statement's text must be a plain identifier; the
// error is the one the database gives for a name it does not know.
const std::string& ExigeIdentificador(const std::string& nome) {
  if (!data::IsValidIdentifier(nome))
    throw data::EDatabaseError("ORA-00904: \"" + nome + "\": invalid identifier");
  return nome;
}

// Trim as the modules always did: blanks and control characters.
// "SELECT <columns> FROM <table> WHERE <key> = :1 [AND (<extra>)]", :1 bound to valor.
std::unique_ptr<data::TQuery> ConsultaPorChave(const std::string& tabela,
                                               const std::string& colunas, const std::string& chave,
                                               const rtl::Variant& valor,
                                               const std::string& extra) {
  std::string lista;
  size_t inicio = 0;
  while (true) {
    size_t virgula = colunas.find(',', inicio);
    std::string coluna = rtl::Trim(colunas.substr(inicio, virgula - inicio));
    lista += (lista.empty() ? "" : ", ") + ExigeIdentificador(coluna);
    if (virgula == std::string::npos) break;
    inicio = virgula + 1;
  }
  std::string sql = "SELECT " + lista + " FROM " + ExigeIdentificador(rtl::Trim(tabela)) +
                    " WHERE " + ExigeIdentificador(rtl::Trim(chave)) + " = :1";
  if (!extra.empty()) sql += "\nAND (" + extra + ")";
  auto q = NovaConsulta(sql);
  q->ParamByName("1")->SetValue(valor);
  return q;
}

// Whether the key column holds text, asked of the database once per connection: the answer
// is kept under the connection's definitions stamp, so a new connection, or DDL this one
// runs, asks again. Another connection's DDL is no concern of a connection's own statements
// until it reconnects.
bool ChaveEhTexto(const std::string& tabela, const std::string& chave) {
  struct TTipos {
    std::uint64_t carimbo = 0;
    std::unordered_map<std::string, bool> texto;
  };
  static std::unordered_map<const data::Session*, TTipos> porSessao;
  const data::Session& sessao = Database1().GetSession();
  // Ended sessions leave their entries behind: a process that opened many starts afresh.
  if (porSessao.size() > 32 && !porSessao.count(&sessao)) porSessao.clear();
  TTipos& tipos = porSessao[&sessao];
  if (tipos.carimbo != sessao.DefinitionsStamp()) {
    // A stamp is never drawn twice, so a session made where an ended one lived starts empty.
    tipos.carimbo = sessao.DefinitionsStamp();
    tipos.texto.clear();
  }
  const std::string nome = rtl::UpperCase(tabela) + "." + rtl::UpperCase(chave);
  if (auto it = tipos.texto.find(nome); it != tipos.texto.end()) return it->second;
  auto q = NovaConsulta("SELECT " + ExigeIdentificador(chave) + " FROM " +
                        ExigeIdentificador(tabela) + " WHERE 1 = 0");
  q->Open();
  bool texto = false;
  switch (q->Fields()[0]->DataType()) {
    case data::ftString:
    case data::ftFixedChar:
    case data::ftMemo:
    case data::ftOraClob:
      texto = true;
      break;
    default:
      break;
  }
  // Only an answer the statement gave is kept: the stamp it was read under must still hold.
  if (tipos.carimbo == sessao.DefinitionsStamp()) tipos.texto.emplace(nome, texto);
  return texto;
}

// The key of BuscaValor as the database compares it: the value as text in the
// module's format (decimal comma, dd/mm/yyyy), which is what a text column
// holds ("1,5" is found by 1.5). Against a column of numbers or dates the
// session reads that text back into the value itself; the embedded database
// has no such settings, so there the value goes as it is.
rtl::Variant ChaveComoTexto(const std::string& tabela, const std::string& chave,
                            const rtl::Variant& valor) {
  switch (valor.Type()) {
    case rtl::VarType::Integer:
    case rtl::VarType::Float:
    case rtl::VarType::DateTime:
      break;
    default:
      return valor;
  }
  return ChaveEhTexto(rtl::Trim(tabela), rtl::Trim(chave)) ? rtl::Variant(valor.AsString()) : valor;
}

// Digits only, read as an integer; anything else is a conversion error.
std::int64_t Inteiro(const std::string& texto) {
  if (texto.empty() || texto.size() > 18 || ApenasDigitos(texto) != texto)
    throw rtl::EConvertError("'" + texto + "' is not a valid integer value");
  return std::stoll(texto);
}

std::string DoisDigitos(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", n % 100);
  return buf;
}

// The digits of texto as a number written with `largura` digits at least
// (leading zeros of the text do not count), cut to `largura` characters.
std::string NumeroComZeros(const std::string& texto, size_t largura) {
  std::string digitos = ApenasDigitos(texto);
  if (digitos.empty()) throw rtl::EConvertError("'" + texto + "' is not a valid integer value");
  size_t primeiro = digitos.find_first_not_of('0');
  digitos = primeiro == std::string::npos ? "0" : digitos.substr(primeiro);
  if (digitos.size() < largura) digitos.insert(0, largura - digitos.size(), '0');
  return digitos.substr(0, largura);
}

std::string Formata(const std::string& digitos, const std::string& mascara) {
  std::string out;
  size_t i = 0;
  for (char m : mascara) out += m == '#' ? digitos[i++] : m;
  return out;
}

void Mostra(const TDecisao& decisao) {
  for (const TMensagem& m : decisao.Mensagens) MostraMensagem(m);
}

bool logAuditoria = false;

}  // namespace

// ------------------------------------------------ look-ups and configuration

std::string UsuarioAtual() {
  auto q = NovaConsulta("select user \"USER\" from dual");
  return PrimeiroValor(*q).AsString();
}

std::int64_t CodigoUsuarioAtual() {
  auto q = NovaConsulta("select uid \"CODIGO_USER\" from dual");
  return PrimeiroValor(*q).AsInteger();
}

rtl::Variant EmpresaAtual() {
  auto q = NovaConsulta("select ZELTA.PKG_ZELTA.Get_Empresa EMPRESA from dual");
  return PrimeiroValor(*q);
}

std::string NomeEmpresa(std::int64_t codigoEmpresa) {
  if (codigoEmpresa <= 0) return "<Todas>";
  auto q = NovaConsulta(
      "SELECT UPPER(RAZAO_SOCIAL) RAZAO_SOCIAL FROM ZELTA_FIS.EMPRESA"
      " WHERE CODIGO_EMPRESA = :empresa");
  q->ParamByName("empresa")->SetAsInteger(codigoEmpresa);
  return PrimeiroValor(*q).AsString();
}

std::string RamoAtividadeEmpresa(std::int64_t codigoEmpresa) {
  auto q =
      NovaConsulta("SELECT RAMO_ATIVIDADE FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :empresa");
  q->ParamByName("empresa")->SetAsInteger(codigoEmpresa);
  return PrimeiroValor(*q).AsString();
}

std::optional<rtl::Bytes> LogotipoEmpresa() {
  try {
    auto q = NovaConsulta(
        "SELECT LOGOTIPO FROM ZELTA_FIS.EMPRESA"
        " WHERE CODIGO_EMPRESA = ZELTA.PKG_ZELTA.GET_EMPRESA");
    rtl::Variant v = PrimeiroValor(*q);
    if (v.IsNull()) return std::nullopt;
    rtl::Bytes imagem = q->Fields()[0]->AsBytes();
    if (imagem.empty()) return std::nullopt;
    return imagem;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string NomeInstalacao() {
  auto q = NovaConsulta("select UPPER(min(name)) NAME from ZELTA.parameters");
  return PrimeiroValor(*q).AsString();
}

rtl::TDateTime DataServidor() {
  auto q = NovaConsulta("SELECT SYSDATE \"Data\" FROM DUAL");
  return PrimeiroValor(*q).AsDateTime();
}

namespace {

// The configuration row of the open unit of work, by column name in capitals.
struct TConfiguracaoLida {
  int escopos = 0;
  const data::Session* sessao = nullptr;
  std::uint64_t carimbo = 0;
  bool lida = false;
  std::unordered_map<std::string, rtl::Variant> valores;
};

TConfiguracaoLida& ConfiguracaoLida() {
  static TConfiguracaoLida c;
  return c;
}

}  // namespace

TConfiguracaoDaOperacao::TConfiguracaoDaOperacao() {
  ++ConfiguracaoLida().escopos;
}

TConfiguracaoDaOperacao::~TConfiguracaoDaOperacao() {
  TConfiguracaoLida& c = ConfiguracaoLida();
  if (--c.escopos == 0) {
    c.lida = false;
    c.sessao = nullptr;
    c.valores.clear();
  }
}

rtl::Variant LeConfiguracao(data::TDatabase& db, const std::string& coluna) {
  const std::string nome = ExigeIdentificador(rtl::Trim(coluna));
  TConfiguracaoLida& c = ConfiguracaoLida();
  if (c.escopos > 0 && db.Connected()) {
    const data::Session& s = db.GetSession();
    // The row belongs to the session of the scope's first read; another session asks itself.
    if (!c.lida || (c.sessao == &s && c.carimbo != s.DefinitionsStamp())) {
      data::TQuery q(&db);
      q.SetSQLText("SELECT * FROM ZELTA.CONFIG_ZELTA");
      q.Open();
      c.valores.clear();
      for (data::TField* f : q.Fields())
        c.valores[rtl::UpperCase(f->FieldName())] = q.IsEmpty() ? rtl::Variant() : f->Value();
      c.sessao = &s;
      c.carimbo = s.DefinitionsStamp();
      c.lida = true;
    }
    if (c.sessao == &s) {
      auto it = c.valores.find(rtl::UpperCase(nome));
      // A column the row lacks gets the database's own error below.
      if (it != c.valores.end()) return it->second;
    }
  }
  data::TQuery q(&db);
  q.SetSQLText("SELECT " + nome + " FROM ZELTA.CONFIG_ZELTA");
  return PrimeiroValor(q);
}

rtl::Variant LeConfiguracao(const std::string& coluna) {
  return LeConfiguracao(Database1(), coluna);
}

rtl::Variant BuscaValor(const std::string& tabela, const std::string& coluna,
                        const std::string& chave, const rtl::Variant& valor,
                        const std::string& extra) {
  auto q = ConsultaPorChave(tabela, coluna, chave, ChaveComoTexto(tabela, chave, valor), extra);
  return PrimeiroValor(*q);
}

int DiasEmissaoTituloAvulso() {
  const rtl::Variant dias = BuscaValor("ZELTA_FIS.PARAMETRO_CONTABIL", "VALOR_N", "NOME",
                                       std::string("p$dias_emissao_titulo_avulso"));
  return dias.IsNull() ? 0 : static_cast<int>(dias.AsInteger());
}

std::unique_ptr<data::TParams> BuscaValores(const std::string& tabela, const std::string& colunas,
                                            const std::string& chave, const rtl::Variant& valor,
                                            const std::string& extra) {
  auto q = ConsultaPorChave(tabela, colunas, chave, valor, extra);
  q->Open();
  if (q->IsEmpty()) return nullptr;
  auto params = std::make_unique<data::TParams>();
  // Each value as text (empty for null), the param typed like its column.
  for (data::TField* f : q->Fields()) {
    data::TParam* p = params->CreateParam(data::ftUnknown, f->FieldName(), data::ptInputOutput);
    p->SetValue(rtl::Variant(f->AsString()));
    p->SetDataType(f->DataType());
  }
  return params;
}

std::int64_t ProximoSequencial(const std::string& sequencia) {
  std::string nome = rtl::Trim(sequencia);
  try {
    auto q = NovaConsulta("SELECT " + ExigeIdentificador(nome) + ".NEXTVAL SEQUENCIAL FROM DUAL");
    return PrimeiroValor(*q).AsInteger();
  } catch (const std::exception&) {
    throw rtl::Exception("Sequence " + nome + " não existe!");
  }
}

std::unique_ptr<data::TQuery> AbreQuery(const std::string& sql) {
  auto q = NovaConsulta(sql);
  q->Open();
  return q;
}

std::int64_t EntidadeAtiva(std::int64_t idEntidade) {
  auto q = NovaConsulta("SELECT ativa FROM ZELTA_VEN.ENTIDADE WHERE id_entidade = :id");
  q->ParamByName("id")->SetAsInteger(idEntidade);
  return PrimeiroValor(*q).AsInteger();
}

std::string MensagemErroPacote(const std::string& mensagem) {
  auto q = NovaConsulta("select ZELTA.pkg_erro.MENSAGEM_PKG(:mensagem) mensagem from dual");
  q->ParamByName("mensagem")->SetAsString(mensagem);
  std::string texto = PrimeiroValor(*q).AsString();
  return rtl::Trim(texto).empty() ? mensagem : texto;
}

bool RecursoIntegracaoHabilitado(const std::string& api, const std::string& recurso) {
  auto q = NovaConsulta(
      "select 1 from ZELTA_MAT.integracao_api ia, ZELTA_MAT.integracao_recurso ir\n"
      " where ir.id_integracao_api   = ia.id_integracao_api\n"
      "   and upper(ir.nome_recurso) = upper(:NomeRecurso)\n"
      "   and upper(ia.nome)         like ('%'||upper(:nomeApi)||'%')\n"
      "   and ia.url                 is not null");
  q->ParamByName("NomeRecurso")->SetAsString(recurso);
  q->ParamByName("nomeApi")->SetAsString(api);
  q->Open();
  return !q->IsEmpty();
}

std::string ParametrosSessaoBanco() {
  auto q =
      NovaConsulta("select * from ZELTA.ZELTA_SESSION where name like '*BDE*%' order by n_value");
  q->Open();
  std::string texto;
  for (q->First(); !q->Eof(); q->Next()) {
    std::string nome = SubstituiTexto(q->FieldByName("name")->AsString(), "*BDE*", "");
    if (!texto.empty()) texto += kQuebra;
    texto += nome + "=" + q->FieldByName("c_value")->AsString();
  }
  Database1().Execute("delete ZELTA.ZELTA_SESSION where name like '*BDE*%'");
  return texto;
}

// ------------------------------------------------------- temporary key lists

void LimpaClausulaIn(std::int64_t chave) {
  auto q = NovaConsulta("DELETE ZELTA.CLAUSULA_IN WHERE CHAVE = :Chave");
  q->ParamByName("Chave")->SetAsInteger(chave);
  q->ExecSQL();
}

void InsereClausulaIn(std::int64_t chave, const rtl::Variant& valor) {
  std::string coluna;
  switch (valor.Type()) {
    case rtl::VarType::Integer:
    case rtl::VarType::Float:
      coluna = "NUMERO";
      break;
    case rtl::VarType::DateTime:
      coluna = "DATA";
      break;
    case rtl::VarType::Text:
      coluna = "CARACTER";
      break;
    case rtl::VarType::Null:
    case rtl::VarType::Empty:
    case rtl::VarType::Bytes:
      throw rtl::Exception("Tipo de dado inválido!");
  }
  auto q = NovaConsulta("INSERT INTO ZELTA.CLAUSULA_IN ( CHAVE , " + coluna +
                        " ) VALUES ( :CHAVE , :DADOS )");
  q->ParamByName("CHAVE")->SetAsInteger(chave);
  // The member keeps its type, so the consumer compares numbers with numbers
  // and dates with dates whatever the session's number and date formats.
  q->ParamByName("DADOS")->SetValue(valor);
  q->ExecSQL();
}

// ----------------------------------------------------------------- audit log

void SetLogAuditoriaLigado(bool ligado) {
  logAuditoria = ligado;
}

bool LogAuditoriaLigado() {
  return logAuditoria;
}

void GravaLogAuditoria(std::string& log, const std::string& acao, const std::string& janela) {
  rtl::Variant ativa = LeConfiguracao("ativa_log_auditoria");
  if (ativa.IsNull() || ativa.AsFloat() != 0) return;
  if (UsuarioAtual() == "ZELTA") return;
  if (!logAuditoria) return;
  // A connection of its own: a commit on the shared session would also
  // commit whatever the caller has pending.
  try {
    data::TQuery q(&ConexaoAutonoma());
    q.SetSQLText(
        "insert into ZELTA.LOG_ZELTA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)\n"
        "  values (USER, sysdate, :form, :action, :log )");
    q.ParamByName("form")->SetAsString(janela);
    q.ParamByName("action")->SetAsString(acao);
    q.ParamByName("log")->SetAsString(log);
    q.ExecSQL();
  } catch (const std::exception& e) {
    RegistraFalha("Log de auditoria não gravado (" + janela + ", " + acao + "): " + e.what());
  }
}

// ---------------------------------------------------------- user preferences

namespace {

// Every check box under the box, descending into every windowed control.
std::vector<vcl::TCheckBox*> CaixasDeMarcar(const vcl::TWinControl* caixa) {
  std::vector<vcl::TCheckBox*> marcas;
  for (vcl::TControl* c : vcl::AllControls(caixa))
    if (auto* marca = dynamic_cast<vcl::TCheckBox*>(c)) marcas.push_back(marca);
  return marcas;
}

std::string TextoPreferencia(const std::vector<vcl::TCheckBox*>& caixas) {
  std::string texto;
  for (const vcl::TCheckBox* c : caixas) {
    texto += "[" + c->Name() + "]" + kQuebra;
    texto += std::string("Checked=") + (c->Checked() ? "True" : "False") + kQuebra;
  }
  return rtl::Utf8ToCp1252(texto);
}

void AplicaTextoPreferencia(const std::string& texto, const std::vector<vcl::TCheckBox*>& caixas) {
  rtl::TStringList linhas;
  linhas.SetText(rtl::Cp1252ToUtf8(texto));
  for (vcl::TCheckBox* caixa : caixas) {
    // The section's Checked value, as an initialisation file reads it.
    std::optional<std::string> valor;
    bool naSecao = false;
    for (const std::string& bruta : linhas) {
      std::string linha = rtl::Trim(bruta);
      if (linha.size() >= 2 && linha.front() == '[' && linha.back() == ']') {
        naSecao = rtl::UpperCase(rtl::Trim(linha.substr(1, linha.size() - 2))) ==
                  rtl::UpperCase(caixa->Name());
        continue;
      }
      size_t igual = linha.find('=');
      if (naSecao && igual != std::string::npos &&
          rtl::UpperCase(rtl::Trim(linha.substr(0, igual))) == "CHECKED") {
        valor = rtl::Trim(linha.substr(igual + 1));
        break;
      }
    }
    if (!valor) continue;
    std::string v = rtl::UpperCase(*valor);
    if (v == "TRUE") {
      caixa->SetChecked(true);
    } else if (v == "FALSE") {
      caixa->SetChecked(false);
    } else {
      // Numbers read as booleans too; anything else leaves the box alone.
      try {
        size_t usados = 0;
        long long n = std::stoll(v, &usados);
        if (usados == v.size()) caixa->SetChecked(n != 0);
      } catch (const std::exception&) {
      }
    }
  }
}

}  // namespace

void GravaPreferenciaUsuario(const std::string& janela, const vcl::TWinControl* caixa) {
  std::string texto = TextoPreferencia(CaixasDeMarcar(caixa));
  rtl::Bytes preferencia(texto.begin(), texto.end());
  auto q = NovaConsulta(
      "UPDATE ZELTA.PREFERENCIA_USUARIO SET PREFERENCIA = :PREFERENCIA"
      " WHERE USERNAME = USER AND FORM = :FORM");
  q->ParamByName("PREFERENCIA")->SetAsBlob(preferencia);
  q->ParamByName("FORM")->SetAsString(janela);
  q->ExecSQL();
  if (q->RowsAffected() > 0) return;
  auto ins = NovaConsulta(
      "INSERT INTO ZELTA.PREFERENCIA_USUARIO (ID_PREFERENCIA_USUARIO, USERNAME, FORM, PREFERENCIA)"
      " VALUES (ZELTA.SQ_PREFERENCIA_USUARIO.NEXTVAL, USER, :FORM, :PREFERENCIA)");
  ins->ParamByName("FORM")->SetAsString(janela);
  ins->ParamByName("PREFERENCIA")->SetAsBlob(preferencia);
  ins->ExecSQL();
}

void LePreferenciaUsuario(const std::string& janela, vcl::TWinControl* caixa) {
  auto q = NovaConsulta(
      "SELECT PREFERENCIA FROM ZELTA.PREFERENCIA_USUARIO WHERE USERNAME = USER AND FORM = :FORM");
  q->ParamByName("FORM")->SetAsString(janela);
  q->Open();
  if (q->IsEmpty()) return;
  rtl::Bytes b = q->Fields()[0]->AsBytes();
  AplicaTextoPreferencia(std::string(b.begin(), b.end()), CaixasDeMarcar(caixa));
}

// ------------------------------------------- fiscal and financial routines

std::string FormataCNPJ(std::string& texto) {
  texto = Formata(NumeroComZeros(texto, 14), "##.###.###/####-##");
  return texto;
}

std::string FormataCPF(std::string& texto) {
  texto = Formata(NumeroComZeros(texto, 11), "###.###.###-##");
  return texto;
}

bool CNPJValido(const std::string& cnpj) {
  auto q = NovaConsulta("select ZELTA_MAT.cnpj(:cnpj) \"valido\" from dual");
  q->ParamByName("cnpj")->SetAsString(cnpj);
  std::string resposta = PrimeiroValor(*q).AsString();
  return resposta != "N" && cnpj != "99.999.999/9999-99";
}

std::string ValidaChaveAcesso(const std::string& chave, int estado, const std::string& cnpj,
                              rtl::TDateTime data, int modelo, int serie, std::int64_t numero,
                              const std::string& segundoDocumento) {
  if (chave.size() != 44) return std::string("Chave de Acesso deve possuir 44 dígitos") + kQuebra;
  if (Modulo11(chave.substr(0, 43), 9, false) != chave.substr(43, 1))
    return std::string("Chave de Acesso Inválida!") + kQuebra;
  if (cnpj.empty()) return "";

  int ano = 0, mes = 0, dia = 0;
  rtl::DecodeDate(data, ano, mes, dia);
  std::string erros;
  auto anota = [&erros](const char* texto) { (erros += texto) += kQuebra; };
  if (Inteiro(chave.substr(0, 2)) != estado) anota("   Estado inválido");
  if (chave.substr(4, 2) != DoisDigitos(mes)) anota("   Mês Inválido");
  if (chave.substr(2, 2) != DoisDigitos(ano)) anota("   Ano Inválido");
  std::string emitente = chave.substr(6, 14);
  std::string doc = cnpj.size() < 14 ? std::string(14 - cnpj.size(), '0') + cnpj : cnpj;
  bool serieAvulsa = false;  // series 890-899: the issuer may be anyone
  try {
    std::int64_t s = Inteiro(chave.substr(22, 3));
    serieAvulsa = s >= 890 && s <= 899;
  } catch (const rtl::EConvertError&) {
  }
  if (emitente != doc && !segundoDocumento.empty() && emitente != segundoDocumento && !serieAvulsa)
    anota("   CNPJ/CPF inválido");
  if (Inteiro(chave.substr(20, 2)) != modelo) anota("   Modelo inválido");
  if (Inteiro(chave.substr(22, 3)) != serie) anota("   Série inválida");
  if (Inteiro(chave.substr(25, 9)) != numero) anota("   Número inválido");
  if (erros.empty()) return "";
  return std::string("Divergencia entre Chave de Acesso e Informação Digitada na Nota: ") +
         kQuebra + erros + "Por Favor Corrija a Informação e Tente Novamente!";
}

TDecisao VerificaBoletoHomologado(const std::string& conta, bool avisa, std::int64_t especie,
                                  std::int64_t contaCorrente) {
  auto q = NovaConsulta(
      "select 1 from ZELTA_FIN.homologacao_boleto"
      " where id_especie_cobranca = :especie and sequencial_conta_corrente = :conta");
  q->ParamByName("especie")->SetAsInteger(especie);
  q->ParamByName("conta")->SetAsInteger(contaCorrente);
  q->Open();
  TDecisao d;
  d.Permitido = !q->IsEmpty();
  if (!d.Permitido && avisa) {
    char especie5[32];
    std::snprintf(especie5, sizeof especie5, "%05lld", static_cast<long long>(especie));
    d.Mensagens.push_back(
        {tmAviso, ".:: Advertência ::.",
         "ATENÇÃO: Não está homologada a impressão de boleto para a conta " + conta +
             ", espécie de cobrança " + especie5 +
             "  e não será possível a emissão do boleto, por favor, contacte o administrador do "
             "sistema!"});
  }
  return d;
}

TDecisao VerificaBoletoTitulo(std::int64_t titulo) {
  TDecisao d;
  auto q = NovaConsulta(
      "SELECT T.ID_ESPECIE_COBRANCA,\n"
      "       CC.SEQUENCIAL_CONTA_CORRENTE,\n"
      "       CC.NUMERO_CONTA || '-' || CC.DIGITO CONTA\n"
      "  FROM ZELTA_FIN.TITULO_RECEBER T\n"
      "  LEFT JOIN ZELTA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO\n"
      "  LEFT JOIN ZELTA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE =\n"
      "       NVL(T.SEQ_CONTA_CORRESPONDENTE, NVL(T.SEQUENCIAL_CONTA_CORRENTE,"
      " B.SEQUENCIAL_CONTA_CORRENTE))\n"
      " WHERE T.SEQUENCIAL_TITULO_RECEBER = :titulo");
  q->ParamByName("titulo")->SetAsInteger(titulo);
  q->Open();
  if (q->IsEmpty()) {
    d.Permitido = false;
    return d;
  }
  d = VerificaBoletoHomologado(q->FieldByName("CONTA")->AsString(), true,
                               q->FieldByName("ID_ESPECIE_COBRANCA")->AsInteger(),
                               q->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsInteger());
  if (!d.Permitido) return d;

  auto nfe = NovaConsulta(
      "SELECT NF.SITUACAO, NF.FORMA_EMISSAO\n"
      "  FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
      "  JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA\n"
      "  JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
      " WHERE R.SEQUENCIAL_TITULO_RECEBER = :titulo");
  nfe->ParamByName("titulo")->SetAsInteger(titulo);
  nfe->Open();
  if (nfe->IsEmpty()) return d;
  data::TField* forma = nfe->FieldByName("FORMA_EMISSAO");
  if (nfe->FieldByName("SITUACAO")->AsString() == "A" || forma->IsNull() || forma->AsInteger() != 1)
    return d;
  d.Permitido = false;
  d.Mensagens.push_back({tmAviso, ".:: Advertência ::.",
                         "ATENÇÃO: o boleto só poderá ser impresso após a transmissão da nota !"});
  return d;
}

TDecisao VerificaCategoriaAtiva(std::int64_t categoria) {
  TDecisao d;
  if (categoria == 0) return d;
  auto q = NovaConsulta(
      "SELECT Ativa FROM ZELTA_VEN.categoria_pedido WHERE sequencial_categoria_pedido = "
      ":categoria");
  q->ParamByName("categoria")->SetAsInteger(categoria);
  q->Open();
  if (q->IsEmpty()) {
    d.Permitido = false;
    d.Mensagens.push_back({tmAviso, "Atenção", "Categoria não cadastrada!"});
  } else if (!q->Fields()[0]->IsNull() && q->Fields()[0]->AsInteger() == 0) {
    d.Permitido = false;
    d.Mensagens.push_back({tmErro, "Atenção", "Atenção! Esta categoria está desativada!"});
  }
  return d;
}

TDecisao VerificaPermissaoCTe() {
  auto q = NovaConsulta(
      "SELECT nvl(cte_permitir_faturar,1) PERMITE FROM ZELTA_RH.funcionario"
      " WHERE username = :usuario");
  q->ParamByName("usuario")->SetAsString(rtl::Trim(UsuarioAtual()));
  q->Open();
  TDecisao d;
  if (!q->IsEmpty() && q->Fields()[0]->AsInteger() != 0) return d;
  d.Permitido = false;
  d.Mensagens.push_back(
      {tmAviso, "",
       "O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba "
       "\"Permissões\" sub-aba \"CTe\". Por Favor Verifique!"});
  return d;
}

bool BoletoHomologado(const std::string& conta, bool avisa, std::int64_t especie,
                      std::int64_t contaCorrente) {
  TDecisao d = VerificaBoletoHomologado(conta, avisa, especie, contaCorrente);
  Mostra(d);
  return d.Permitido;
}

bool PermiteBoletoTitulo(std::int64_t titulo) {
  TDecisao d = VerificaBoletoTitulo(titulo);
  Mostra(d);
  return d.Permitido;
}

bool PermiteBoletosNota(std::int64_t notaSaida) {
  auto q = NovaConsulta(
      "SELECT MIN(T.SEQUENCIAL_TITULO_RECEBER) TITULO\n"
      "  FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
      "  JOIN ZELTA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = "
      "R.SEQUENCIAL_TITULO_RECEBER\n"
      "  LEFT JOIN ZELTA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO\n"
      " WHERE R.SEQUENCIAL_NOTA_SAIDA = :nota\n"
      " GROUP BY T.ID_ESPECIE_COBRANCA,\n"
      "       NVL(T.SEQ_CONTA_CORRESPONDENTE, NVL(T.SEQUENCIAL_CONTA_CORRENTE,"
      " B.SEQUENCIAL_CONTA_CORRENTE))\n"
      " ORDER BY 1");
  q->ParamByName("nota")->SetAsInteger(notaSaida);
  q->Open();
  bool permite = true;
  // Every group is asked, so the user reads every reason at once.
  for (q->First(); !q->Eof(); q->Next())
    if (!PermiteBoletoTitulo(q->Fields()[0]->AsInteger())) permite = false;
  return permite;
}

bool CategoriaAtiva(std::int64_t categoria) {
  TDecisao d = VerificaCategoriaAtiva(categoria);
  Mostra(d);
  return d.Permitido;
}

void ValidaPermissaoCTe() {
  TDecisao d = VerificaPermissaoCTe();
  Mostra(d);
  if (!d.Permitido) rtl::Abort();
}

std::string ValidaPesagemRomaneio(std::int64_t pesagem, std::int64_t romaneio) {
  auto existe = NovaConsulta("SELECT 1 FROM ZELTA_PEC.PESAGEM WHERE ID_PESAGEM = :pesagem");
  existe->ParamByName("pesagem")->SetAsInteger(pesagem);
  existe->Open();
  if (existe->IsEmpty()) return std::string("A Pesagem informada não está cadastrada!") + kQuebra;

  // The creation day counts, so a weighing made this morning is still of today.
  auto q = NovaConsulta(
      "SELECT P.CANCELADO, NVL(P.TARA, 0) TARA, C.CONFERE_FATURAMENTO,\n"
      "       PAR.PERMITE_PESAGEM_MULT_ROMANEIO, PAR.DESABILITAR_PESAGEM_BALANCAO\n"
      "  FROM ZELTA_PEC.PESAGEM P\n"
      "  JOIN ZELTA_PEC.CATEGORIA_PESAGEM C ON C.ID_CATEGORIA_PESAGEM = P.ID_CATEGORIA_PESAGEM\n"
      "  JOIN ZELTA_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
      " WHERE P.ID_PESAGEM = :pesagem\n"
      "   AND trunc(P.DATA_CRIACAO) BETWEEN trunc(SYSDATE) - 3 AND trunc(SYSDATE)");
  q->ParamByName("pesagem")->SetAsInteger(pesagem);
  q->Open();
  if (q->IsEmpty())
    return std::string(
               "A Pesagem informada foi criada a mais de 3 dias e não pode ser utilizada! Efetue "
               "uma nova pesagem!") +
           kQuebra;

  std::string erros;
  if (q->FieldByName("CANCELADO")->AsInteger() == 1)
    (erros += "Esta Pesagem está cancelada!") += kQuebra;
  if (q->FieldByName("PERMITE_PESAGEM_MULT_ROMANEIO")->AsInteger() == 0) {
    auto outro = NovaConsulta(
        "SELECT R.SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO R\n"
        " WHERE R.ID_PESAGEM = :pesagem\n"
        "   AND R.SEQUENCIAL_ROMANEIO <> :romaneio\n"
        "   AND NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, 0) <> :romaneio\n"
        "   AND R.SEQUENCIAL_ROMANEIO <> NVL((SELECT M.SEQUENCIAL_ROMANEIO_MESTRE\n"
        "                                      FROM ZELTA_VEN.ROMANEIO M\n"
        "                                     WHERE M.SEQUENCIAL_ROMANEIO = :romaneio), 0)\n"
        " ORDER BY R.SEQUENCIAL_ROMANEIO");
    outro->ParamByName("pesagem")->SetAsInteger(pesagem);
    outro->ParamByName("romaneio")->SetAsInteger(romaneio);
    outro->Open();
    if (!outro->IsEmpty())
      return erros + "A Pesagem informada já está relacionada ao Romaneio: " +
             outro->Fields()[0]->AsString() + ". Verifique!" + kQuebra;
  }
  if (q->FieldByName("TARA")->AsFloat() == 0)
    (erros += "Esta Pesagem não possui a tara informada!") += kQuebra;
  if (q->FieldByName("CONFERE_FATURAMENTO")->AsInteger() == 0 &&
      q->FieldByName("DESABILITAR_PESAGEM_BALANCAO")->AsInteger() == 0)
    erros +=
        "A categoria desta Pesagem não está configurada para estar disponível no Fechamento de "
        "Expedição! Verifique!";
  return erros;
}

std::int64_t LiberacaoVencimentoPagar(const std::string& numeroTitulo,
                                      const std::string& usuarioLiberado,
                                      std::int64_t codigoEmpresa, std::int64_t codigoFornecedor,
                                      rtl::TDateTime dataVencimento) {
  auto q = NovaConsulta(
      "select ZELTA_FIN.pkg_titulo_pagar.LiberacaoVencimentoPagar(:codigo_empresa,"
      " :codigo_fornecedor, :numero_titulo, :usuario_liberado, :data_vencimento) liberacao"
      " from ZELTA.dual");
  q->ParamByName("codigo_empresa")->SetAsInteger(codigoEmpresa);
  q->ParamByName("codigo_fornecedor")->SetAsInteger(codigoFornecedor);
  q->ParamByName("numero_titulo")->SetAsString(numeroTitulo);
  q->ParamByName("usuario_liberado")->SetAsString(usuarioLiberado);
  q->ParamByName("data_vencimento")->SetAsDateTime(dataVencimento);
  return PrimeiroValor(*q).AsInteger();
}

std::string FormataNumeroTituloReceber(const std::string& numeroTitulo,
                                       const std::string& separador, const std::string& formato,
                                       std::int64_t codigoEmpresa, std::int64_t parcela) {
  auto q = NovaConsulta(
      "SELECT ZELTA_FIN.pkg_titulo_receber.formatanumerotituloreceber(:p_codigo_empresa,"
      " :p_numero_titulo, :p_parcela, :p_separador, :p_formato) retorno FROM ZELTA.config_ZELTA");
  q->ParamByName("p_codigo_empresa")->SetAsInteger(codigoEmpresa);
  q->ParamByName("p_numero_titulo")->SetAsString(numeroTitulo);
  q->ParamByName("p_parcela")->SetAsInteger(parcela);
  q->ParamByName("p_separador")->SetAsString(separador);
  q->ParamByName("p_formato")->SetAsString(formato);
  return PrimeiroValor(*q).AsString();
}

rtl::Variant OperacaoSTDief(const std::string& tiposNatureza, double valorImposto,
                            std::int64_t codigoNatureza) {
  // The kinds arrive as a quoted list; each one is bound on its own.
  std::vector<std::string> tipos;
  size_t i = 0;
  auto pula = [&] {
    while (i < tiposNatureza.size() && tiposNatureza[i] == ' ') ++i;
  };
  while (true) {
    pula();
    if (i >= tiposNatureza.size() || tiposNatureza[i] != '\'')
      throw rtl::Exception("Lista de tipos de natureza inválida: " + tiposNatureza);
    size_t fim = tiposNatureza.find('\'', i + 1);
    if (fim == std::string::npos)
      throw rtl::Exception("Lista de tipos de natureza inválida: " + tiposNatureza);
    tipos.push_back(tiposNatureza.substr(i + 1, fim - i - 1));
    i = fim + 1;
    pula();
    if (i >= tiposNatureza.size()) break;
    if (tiposNatureza[i] != ',')
      throw rtl::Exception("Lista de tipos de natureza inválida: " + tiposNatureza);
    ++i;
  }
  std::string lista;
  for (size_t k = 0; k < tipos.size(); ++k) lista += (k ? ", :tipo" : ":tipo") + std::to_string(k);
  auto q = NovaConsulta(
      "SELECT decode(:p_valorImposto, 0, o.operacao_st_dief_sem, o.operacao_st_dief)"
      " operacao_st_dief FROM ZELTA_MAT.natureza_operacao o WHERE o.tipo_natureza in (" +
      lista + ") AND o.codigo_natureza_operacao = :p_codigo_natureza");
  q->ParamByName("p_valorImposto")->SetAsFloat(valorImposto);
  q->ParamByName("p_codigo_natureza")->SetAsInteger(codigoNatureza);
  for (size_t k = 0; k < tipos.size(); ++k)
    q->ParamByName("tipo" + std::to_string(k))->SetAsString(tipos[k]);
  return PrimeiroValor(*q);
}

std::int32_t ArredondaMoeda(double valor) {
  // Currency keeps four decimals: work on ten-thousandths.
  auto decimos = static_cast<std::int64_t>(std::llround(rtl::RoundDecimal(valor, 4) * 10000.0));
  std::int64_t inteiro = decimos / 10000;
  if (decimos % 10000 >= 5000) ++inteiro;
  return static_cast<std::int32_t>(inteiro);
}

// ------------------------------------------------ ICMS of an inbound item

namespace {

double Round2(double v) {
  return Arredonda(2, v);
}

double Divide(double a, double b) {
  if (b == 0) throw rtl::EZeroDivide();
  return a / b;
}

// The item's base before reduction.
double SomaBase(const TICMSItemEntrada& it, double bruto) {
  double b = it.ModalidadeBase == 1 && it.ValorPauta > 0 ? it.ValorPauta : bruto;
  return b + it.IPI + it.DespesasItem + it.Frete;
}

void CalculaBase(TICMSItemEntrada& it, double bruto) {
  double s = SomaBase(it, bruto);
  if (it.IgnoraDesconto != 0) {
    double r = Round2(s * it.Reducao / 100);
    it.Base = Round2(s - r);
  } else {
    double r = Round2(it.Reducao * (s - it.DescontoNotaItem) / 100);
    it.Base = Round2(s - it.DescontoNotaItem - r);
  }
}

}  // namespace

std::function<void(const TICMSItemEntrada&)> ObservaCalculaICMSItemEntrada;

void CalculaICMSItemEntrada(TICMSItemEntrada& it) {
  if (ObservaCalculaICMSItemEntrada) ObservaCalculaICMSItemEntrada(it);
  it.DescontoNotaItem = 0;
  it.DespesasItem = 0;
  double bruto = it.ValorMercadoria + it.DescontoItem;
  if (it.DescontosNota > 0)
    it.DescontoNotaItem = Round2(Divide(bruto * 100, it.TotalNota) * it.DescontosNota / 100);
  if (it.DespesasNota > 0)
    it.DespesasItem = Round2(it.DespesasNota * Divide(bruto * 100, it.TotalNota) / 100);
  if (it.Rateia == 1)
    AjustaRateioItemEntrada(it.DescontoNotaItem, it.DespesasItem, bruto, it.DescontosNota,
                            it.DespesasNota, it.SequencialItemEntrada, it.SequencialNotaEntrada,
                            it.Leituras);

  if (it.TipoTributacao == 1) {
    const bool baseDoBruto = (it.Base == 0 || it.AtualizaBase == 1) && bruto > 0;
    if (baseDoBruto) CalculaBase(it, bruto);
    if (it.CalculaValor != 1) return;
    const rtl::Variant pais = LeNaPassagem(it.Leituras, "CONFIGURACAO codigo_pais_empresa",
                                           [] { return LeConfiguracao("codigo_pais_empresa"); });
    if (pais.IsNull() || pais.AsFloat() != 5860) {
      it.Valor = Round2(it.Base * it.Aliquota / 100);
    } else {
      // The tax is included in the amounts: take it out of the base.
      auto q = NovaConsulta(
          "SELECT codigo_indice FROM ZELTA_MAT.nota_entrada"
          " WHERE sequencial_nota_entrada = :nota");
      q->ParamByName("nota")->SetAsInteger(it.SequencialNotaEntrada);
      rtl::Variant indice = PrimeiroValor(*q);
      rtl::Variant moeda = LeConfiguracao("moeda_nacional");
      bool nacional = !q->IsEmpty() && !indice.IsNull() && !moeda.IsNull() &&
                      indice.AsFloat() == moeda.AsFloat();
      // National currency in whole units; any other currency in cents.
      int casas = nacional ? 0 : 2;
      it.Base = Arredonda(casas, it.Base);
      if (baseDoBruto) {
        it.Valor = it.Aliquota == 0
                       ? 0
                       : Arredonda(casas, it.Base / ((it.Aliquota + 100) / it.Aliquota));
        it.Base = it.Base - it.Valor;
      } else {
        // A kept base already had the tax taken out when it was built: taking it out again
        // would shrink it on every recomputation.
        it.Valor = Arredonda(casas, it.Base * it.Aliquota / 100);
      }
    }
    it.Valor = (1 - it.Diferimento / 100) * it.Valor;
  } else if (it.ValorSobreBaseInformada == 1) {
    it.Valor = Round2(it.Base * it.Aliquota / 100);
    it.Valor = (1 - it.Diferimento / 100) * it.Valor;
  } else {
    it.Aliquota = 0;
    it.Reducao = 0;
    if (it.Base == 0 || it.AtualizaBase == 1) CalculaBase(it, bruto);
    if (it.CalculaValor == 1) it.Valor = 0;
  }
}

namespace {

// The shares the note's items carry, read once for a pass that does not write them: their
// sums and the item of highest value worked out once, so each item costs the same however
// many the note has.
struct TShareItem {
  double Desconto = 0;
  double Despesas = 0;
};
struct TSharesNota {
  std::map<std::int64_t, TShareItem> Itens;
  double Desconto = 0;
  double Despesas = 0;
  std::int64_t Maior = 0;
};

TSharesNota SharesDaNota(std::int64_t notaEntrada) {
  auto q = NovaConsulta(
      "SELECT sequencial_item_entrada, valor_total, desconto_nota, despesas_acessorias"
      " FROM ZELTA_MAT.item_entrada WHERE sequencial_nota_entrada = :nota");
  q->ParamByName("nota")->SetAsInteger(notaEntrada);
  q->Open();
  TSharesNota n;
  bool primeiro = true;
  bool maiorSemTotal = false;  // VALOR_TOTAL null: first in a descending order, as in the database
  double maiorTotal = 0;
  for (; !q->Eof(); q->Next()) {
    const std::int64_t item = q->Fields()[0]->AsInteger();
    const bool semTotal = q->Fields()[1]->IsNull();
    const double total = semTotal ? 0 : q->Fields()[1]->AsFloat();
    TShareItem s;
    s.Desconto = q->Fields()[2]->IsNull() ? 0 : q->Fields()[2]->AsFloat();
    s.Despesas = q->Fields()[3]->IsNull() ? 0 : q->Fields()[3]->AsFloat();
    n.Itens[item] = s;
    n.Desconto += s.Desconto;
    n.Despesas += s.Despesas;
    const bool acima = primeiro                   ? true
                       : semTotal != maiorSemTotal ? semTotal
                       : total != maiorTotal       ? total > maiorTotal
                                                   : item < n.Maior;
    if (acima) {
      n.Maior = item;
      maiorSemTotal = semTotal;
      maiorTotal = total;
    }
    primeiro = false;
  }
  return n;
}

// The other items of the note: how many, and the sums of their shares.
struct TOutrosItens {
  std::int64_t Quantidade = 0;
  double Desconto = 0;
  double Despesas = 0;
};
TOutrosItens OutrosItens(const TSharesNota& n, std::int64_t itemEntrada) {
  TOutrosItens o;
  o.Quantidade = static_cast<std::int64_t>(n.Itens.size());
  o.Desconto = n.Desconto;
  o.Despesas = n.Despesas;
  auto proprio = n.Itens.find(itemEntrada);
  if (proprio != n.Itens.end()) {
    --o.Quantidade;
    o.Desconto -= proprio->second.Desconto;
    o.Despesas -= proprio->second.Despesas;
  }
  return o;
}
TOutrosItens OutrosItens(std::int64_t notaEntrada, std::int64_t itemEntrada) {
  auto q = NovaConsulta(
      "SELECT COUNT(*) QUANTIDADE, NVL(SUM(desconto_nota), 0) DESCONTO,"
      " NVL(SUM(despesas_acessorias), 0) DESPESAS FROM ZELTA_MAT.item_entrada"
      " WHERE sequencial_nota_entrada = :nota AND sequencial_item_entrada <> :item");
  q->ParamByName("nota")->SetAsInteger(notaEntrada);
  q->ParamByName("item")->SetAsInteger(itemEntrada);
  q->Open();
  TOutrosItens o;
  o.Quantidade = q->FieldByName("QUANTIDADE")->AsInteger();
  o.Desconto = q->FieldByName("DESCONTO")->AsFloat();
  o.Despesas = q->FieldByName("DESPESAS")->AsFloat();
  return o;
}

// The item of highest value (null values first, then the lowest key), as the database orders.
std::int64_t MaiorItem(std::int64_t notaEntrada) {
  // One row back, not every item of the note: this runs for each item of a note.
  auto q = NovaConsulta(
      "SELECT sequencial_item_entrada FROM (SELECT sequencial_item_entrada"
      " FROM ZELTA_MAT.item_entrada WHERE sequencial_nota_entrada = :nota"
      " ORDER BY valor_total DESC, sequencial_item_entrada) R WHERE ROWNUM <= 1");
  q->ParamByName("nota")->SetAsInteger(notaEntrada);
  return PrimeiroValor(*q).AsInteger();
}

}  // namespace

void AjustaRateioItemEntrada(double& descontoNotaItem, double& despesasItem, double /*valorBruto*/,
                             double descontosNota, double despesasNota, std::int64_t itemEntrada,
                             std::int64_t notaEntrada, TLeiturasNota* leituras) {
  if (descontosNota <= 0 && despesasNota <= 0) return;
  const TSharesNota* itens =
      leituras != nullptr && !leituras->ItensMudam()
          ? &leituras->Lembra("SHARES DA NOTA " + std::to_string(notaEntrada),
                              [&] { return SharesDaNota(notaEntrada); })
          : nullptr;
  const TOutrosItens outros =
      itens ? OutrosItens(*itens, itemEntrada) : OutrosItens(notaEntrada, itemEntrada);
  if (outros.Quantidade == 0) return;
  // Shares are cents: a difference below a cent is binary noise, not a remainder.
  double difDesconto = Round2(descontosNota - (outros.Desconto + descontoNotaItem));
  double difDespesas = Round2(despesasNota - (outros.Despesas + despesasItem));
  if (difDesconto == 0 && difDespesas == 0) return;
  if ((itens ? itens->Maior : MaiorItem(notaEntrada)) != itemEntrada) return;
  descontoNotaItem += difDesconto;
  despesasItem += difDespesas;
}
