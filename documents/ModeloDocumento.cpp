#include "documents/ModeloDocumento.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/data/DB.h"
#include "platform/print/DataSetPipeline.h"
#include "platform/print/ReportLayout.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"

extern char** environ;

namespace modelos {

namespace {

// Runs a program without a shell and waits for it; its standard output in `saida`.
int Executa(const std::vector<std::string>& args, std::string* saida) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int tubo[2] = {-1, -1};
  if (::pipe(tubo) != 0) return -1;
  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  posix_spawn_file_actions_adddup2(&acoes, tubo[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&acoes, tubo[0]);
  posix_spawn_file_actions_addopen(&acoes, STDERR_FILENO, "/dev/null", 0, 0);
  pid_t pid = 0;
  const int r = posix_spawnp(&pid, argv[0], &acoes, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&acoes);
  ::close(tubo[1]);
  if (r != 0) {
    ::close(tubo[0]);
    return -1;
  }
  std::string texto;
  char buf[4096];
  for (ssize_t n; (n = ::read(tubo[0], buf, sizeof buf)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    texto.append(buf, static_cast<size_t>(n));
  }
  ::close(tubo[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  if (saida) *saida = texto;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ProgramaEscritorio() {
  const char* path = std::getenv("PATH");
  std::stringstream pastas(path ? path : "/usr/bin:/bin");
  for (std::string pasta; std::getline(pastas, pasta, ':');)
    for (const char* nome : {"soffice", "libreoffice"}) {
      const std::filesystem::path p = std::filesystem::path(pasta) / nome;
      if (::access(p.c_str(), X_OK) == 0) return p.string();
    }
  return {};
}

TEscritorio EscritorioPadrao() {
  TEscritorio e;
  e.Instalado = [] { return !ProgramaEscritorio().empty(); };
  e.Converte = [](const std::string& arquivo, const std::string& formato) {
    const std::filesystem::path p(arquivo);
    const std::string programa = ProgramaEscritorio();
    if (programa.empty()) throw rtl::Exception("O LibreOffice não está instalado.");
    if (Executa({programa, "--headless", "--convert-to", formato, "--outdir",
                 p.parent_path().string(), arquivo},
                nullptr) != 0)
      throw rtl::Exception("O LibreOffice não converteu o arquivo " + arquivo + ".");
    std::filesystem::path novo = p;
    novo.replace_extension("." + formato);
    if (!std::filesystem::exists(novo))
      throw rtl::Exception("O LibreOffice não converteu o arquivo " + arquivo + ".");
    return novo.string();
  };
  e.Envia = [](const std::string& arquivo, const std::string& impressora, int copias) {
    std::vector<std::string> args{"lp"};
    if (!impressora.empty()) args.insert(args.end(), {"-d", impressora});
    args.insert(args.end(), {"-n", std::to_string(std::max(copias, 1)), "--", arquivo});
    std::string saida;
    if (Executa(args, &saida) != 0)
      throw rtl::Exception("A fila de impressão não aceitou o documento " + arquivo + ".");
    // "request id is fila-123 (1 file(s))"
    const auto p = saida.find("request id is ");
    if (p == std::string::npos) return std::string();
    std::istringstream resto(saida.substr(p + 14));
    std::string id;
    resto >> id;
    return id;
  };
  e.NaFila = [](const std::string& trabalho) {
    if (trabalho.empty()) return false;
    std::string saida;
    if (Executa({"lpstat", "-W", "not-completed", "-o"}, &saida) != 0) return false;
    std::istringstream linhas(saida);
    for (std::string linha; std::getline(linhas, linha);)
      if (linha.rfind(trabalho + " ", 0) == 0) return true;
    return false;
  };
  e.Espera = [](int ms) { ::usleep(static_cast<useconds_t>(ms) * 1000); };
  return e;
}

TEscritorio& EscritorioAtual() {
  static TEscritorio e = EscritorioPadrao();
  return e;
}

std::string Trim(const std::string& s) {
  return rtl::Trim(s);
}

// The text without comments and quoted parts, which hold no statement of their own.
std::string SemLiterais(const std::string& sql) {
  std::string s;
  for (size_t i = 0; i < sql.size(); ++i) {
    const char c = sql[i];
    if (c == '\'' || c == '"') {
      const size_t f = sql.find(c, i + 1);
      if (f == std::string::npos) return s + " ";
      s += ' ';
      i = f;
    } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
      const size_t f = sql.find('\n', i);
      if (f == std::string::npos) break;
      i = f;
      s += ' ';
    } else if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
      const size_t f = sql.find("*/", i + 2);
      if (f == std::string::npos) break;
      i = f + 1;
      s += ' ';
    } else {
      s += c;
    }
  }
  return s;
}

}  // namespace

TEscritorio SetEscritorio(TEscritorio escritorio) {
  TEscritorio antigo = EscritorioAtual();
  EscritorioAtual() = escritorio.Instalado ? std::move(escritorio) : EscritorioPadrao();
  return antigo;
}

TEscritorio& Escritorio() {
  return EscritorioAtual();
}

int LimiteFilaSegundos() {
  const char* v = std::getenv("ZELTA_LIMITE_FILA_IMPRESSAO");
  if (v && *v) {
    char* fim = nullptr;
    const long n = std::strtol(v, &fim, 10);
    if (fim && *fim == '\0' && n > 0) return static_cast<int>(n);
  }
  return 120;
}

std::string TextoCampo(const data::TField& campo) {
  if (campo.IsNull()) return {};
  const data::TFieldType t = campo.DataType();
  if (data::IsDateType(t)) return rtl::DateTimeToStr(campo.AsDateTime());
  if (data::IsFloatType(t)) return rtl::FloatToStr(campo.AsFloat());
  if (data::IsBlobType(t) && t != data::ftMemo && t != data::ftOraClob) return {};
  const rtl::Variant& v = campo.Value();
  if (v.Type() == rtl::VarType::Float) return rtl::FloatToStr(v.AsFloat());
  if (v.Type() == rtl::VarType::DateTime) return rtl::DateTimeToStr(v.AsDateTime());
  return campo.AsString();
}

std::string TextoLayout(const data::TField& campo) {
  const rtl::Variant& v = campo.Value();
  if (v.Type() == rtl::VarType::Bytes) return std::string(v.AsBytes().begin(), v.AsBytes().end());
  return v.IsNull() ? std::string() : v.AsString();
}

void ValidaConsultaModelo(const std::string& nome, const std::string& sql) {
  std::string s = Trim(SemLiterais(sql));
  while (!s.empty() && s.back() == ';') s = Trim(s.substr(0, s.size() - 1));
  const std::string u = rtl::UpperCase(s);
  auto palavra = [&u](const std::string& p) {
    return u.rfind(p, 0) == 0 && (u.size() == p.size() || !std::isalnum(static_cast<unsigned char>(u[p.size()])));
  };
  const bool select = palavra("SELECT") || palavra("WITH") || palavra("(");
  if (!select || u.find(';') != std::string::npos || u.find("FOR UPDATE") != std::string::npos)
    throw rtl::Exception("A consulta " + nome +
                         " do modelo não é uma única consulta SELECT. Verifique o cadastro de "
                         "modelos!");
}

std::vector<TConsultaModelo> ConsultasModelo(double id) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT Q.ID_MODELO_DOCUMENTO_QUERY, Q.NOME, Q.COMANDO_SQL, M.NOME NOME_MASTER\n"
      "  FROM ZELTA.MODELO_DOCUMENTO_QUERY Q\n"
      "  LEFT JOIN ZELTA.MODELO_DOCUMENTO_QUERY M\n"
      "    ON M.ID_MODELO_DOCUMENTO_QUERY = Q.ID_QUERY_MASTER\n"
      " WHERE Q.ID_MODELO_DOCUMENTO = :ID\n"
      "   AND NVL(Q.PESQUISA, 0) = 0\n"
      " ORDER BY NVL(Q.ID_QUERY_MASTER, 0), Q.ID_MODELO_DOCUMENTO_QUERY");
  q.ParamByName("ID")->SetAsFloat(id);
  q.Open();
  std::vector<TConsultaModelo> r;
  for (; !q.Eof(); q.Next())
    r.push_back({q.FieldByName("ID_MODELO_DOCUMENTO_QUERY")->AsFloat(),
                 Trim(q.FieldByName("NOME")->AsString()), q.FieldByName("COMANDO_SQL")->AsString(),
                 Trim(q.FieldByName("NOME_MASTER")->AsString())});
  return r;
}

TMotorModelos::TMotorModelos(vcl::TComponent* dono, std::string prefixo)
    : DiretorioTemp(DiretorioTemporario()), dono_(dono), prefixo_(std::move(prefixo)) {}

TMotorModelos::~TMotorModelos() = default;

std::string TMotorModelos::VerificaSoftware() const {
  return Escritorio().Instalado && Escritorio().Instalado() ? "OPENOFFICE" : "NENHUM";
}

data::TQuery* TMotorModelos::Consulta(const std::string& nome) const {
  return vcl::OwnedObject<data::TQuery>(dono_->FindComponent(prefixo_ + nome));
}

data::TDataSource* TMotorModelos::FonteDados(const std::string& nome) const {
  return vcl::OwnedObject<data::TDataSource>(dono_->FindComponent("RBds_" + nome));
}

void TMotorModelos::CriaConsultasModelo(const std::string& tipo, double id, bool ligaDetalhes,
                                        bool tipaParametros) {
  const std::vector<TConsultaModelo> consultas = ConsultasModelo(id);
  data::TQuery parametros(&Database1());
  parametros.SetSQLText(
      "SELECT NOME, TIPO, VALOR_DEFAULT, NVL(PARAMETRO_INTERNO, 0) PARAMETRO_INTERNO\n"
      "  FROM ZELTA.MODELO_DOCUMENTO_PARAMETRO WHERE ID_MODELO_DOCUMENTO = :ID ORDER BY ORDEM");
  parametros.ParamByName("ID")->SetAsFloat(id);
  if (tipaParametros) parametros.Open();
  for (const TConsultaModelo& c : consultas) {
    ValidaConsultaModelo(c.Nome, c.Sql);
    auto* q = vcl::Own<data::TQuery>(dono_, prefixo_ + c.Nome, "TQuery", &Database1());
    q->SetSQLText(c.Sql);
    q->SetReadOnlyTransaction(true);
    nomes_.push_back(c.Nome);
    if (tipaParametros) {
      for (parametros.First(); !parametros.Eof(); parametros.Next()) {
        data::TParam* p = q->Params().FindParam(Trim(parametros.FieldByName("NOME")->AsString()));
        if (!p) continue;
        const std::string t = Trim(parametros.FieldByName("TIPO")->AsString());
        if (t == "Caracter") p->SetDataType(data::ftString);
        if (t == "Numérico") p->SetDataType(data::ftFloat);
        if (t == "Data") p->SetDataType(data::ftDateTime);
        if (parametros.FieldByName("PARAMETRO_INTERNO")->AsInteger() == 0) {
          const rtl::Variant padrao = parametros.FieldByName("VALOR_DEFAULT")->Value();
          try {
            if (padrao.IsNull())
              p->Clear();
            else if (p->DataType() == data::ftFloat)
              p->SetAsFloat(rtl::StrToFloat(padrao.AsString()));
            else if (p->DataType() == data::ftDateTime)
              p->SetAsDateTime(rtl::StrToDateTime(padrao.AsString()));
            else
              p->SetAsString(padrao.AsString());
          } catch (const rtl::Exception&) {
            p->Clear();  // a default the type cannot take leaves the parameter empty
          }
        }
      }
    }
    auto* ds = vcl::Own<data::TDataSource>(dono_, "RBds_" + c.Nome, "TDataSource");
    ds->SetDataSet(q);
    if (ligaDetalhes && !c.NomeMaster.empty())
      if (data::TDataSource* mestre = FonteDados(c.NomeMaster)) q->SetDataSource(mestre);
    if (tipo == "R") vcl::Own<print::TDataSetPipeline>(dono_, "RBpp_" + c.Nome, "TppDBPipeline", *q);
  }
}

void TMotorModelos::LiberaConsultasModelo(double) {
  // Pipelines and detail queries first: they point at the queries and sources of their masters.
  for (auto it = nomes_.rbegin(); it != nomes_.rend(); ++it)
    for (const std::string& nome : {"RBpp_" + *it, "RBds_" + *it, prefixo_ + *it}) {
      if (nome.rfind(prefixo_, 0) == 0)
        if (data::TQuery* q = Consulta(*it)) {
          q->SetDataSource(nullptr);
          q->Close();
        }
      if (vcl::TComponent* c = dono_->FindComponent(nome)) c->Free();
    }
  nomes_.clear();
}

namespace {

std::string LeArquivo(const std::string& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  if (!in) throw rtl::Exception("Não foi possível ler o arquivo " + caminho + ".");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void GravaArquivo(const std::string& caminho, const std::string& dados) {
  std::ofstream out(caminho, std::ios::binary | std::ios::trunc);
  out.write(dados.data(), static_cast<std::streamsize>(dados.size()));
  out.close();
  if (!out) throw rtl::Exception("Não foi possível gravar o arquivo " + caminho + ".");
}

}  // namespace

void TMotorModelos::GeraDocumento(const rtl::Bytes& modelo, const std::string& nomeArquivo,
                                  double id) {
  Documentos.clear();
  if (modelo.empty() || Trim(nomeArquivo).empty())
    throw rtl::Exception("O modelo não tem arquivo cadastrado.");
  std::string bytes(modelo.begin(), modelo.end());
  std::string caminho = DiretorioTemp + NomeArquivoValido(Trim(nomeArquivo));
  GravaArquivo(caminho, bytes);
  if (FormatoModelo(bytes) == TFormatoModelo::Antigo) {
    if (!Escritorio().Instalado || !Escritorio().Instalado())
      throw rtl::Exception("O LibreOffice não está instalado.");
    caminho = Escritorio().Converte(caminho, "docx");
    bytes = LeArquivo(caminho);
    if (FormatoModelo(bytes) == TFormatoModelo::Antigo)
      throw rtl::Exception("O LibreOffice não converteu o arquivo do modelo.");
  }
  caminhoModelo_ = caminho;
  const std::string extensao = std::filesystem::path(caminho).extension().string();

  data::TQuery mestres(&Database1());
  mestres.SetSQLText(
      "SELECT NOME FROM ZELTA.MODELO_DOCUMENTO_QUERY\n"
      " WHERE ID_MODELO_DOCUMENTO = :ID AND NVL(PESQUISA, 0) = 0 AND NVL(ID_QUERY_MASTER, 0) = 0\n"
      " ORDER BY ID_MODELO_DOCUMENTO_QUERY");
  mestres.ParamByName("ID")->SetAsFloat(id);
  mestres.Open();
  if (mestres.IsEmpty()) {
    GravaArquivo(caminho, PreencheModelo(bytes, {}));
    Documentos.push_back(caminho);
    return;
  }
  // Every master query's documents are kept, numbered on across them.
  std::vector<std::string> preenchidos;
  for (; !mestres.Eof(); mestres.Next()) {
    data::TQuery* q = Consulta(Trim(mestres.FieldByName("NOME")->AsString()));
    if (!q) continue;
    if (!q->Active()) q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
      TValoresMarcas valores;
      for (int i = 0; i < q->FieldCount(); ++i) {
        const data::TField& f = *q->Fields()[i];
        valores.emplace(rtl::UpperCase(f.FieldName()), TextoCampo(f));
      }
      preenchidos.push_back(PreencheModelo(bytes, valores));
    }
  }
  for (size_t i = 0; i < preenchidos.size(); ++i) {
    const std::string arquivo =
        i + 1 == preenchidos.size() ? caminho : caminho + std::to_string(i) + extensao;
    GravaArquivo(arquivo, preenchidos[i]);
    Documentos.push_back(arquivo);
  }
}

bool TMotorModelos::VisualizaDocumentos() {
  bool todos = true;
  for (const std::string& d : Documentos) todos = AbreArquivo(d) && todos;
  return todos;
}

bool TMotorModelos::ImprimeDocumentos(const std::string& impressora, int copias) {
  const TEscritorio& e = Escritorio();
  const int limite = LimiteFilaSegundos() * 1000;
  for (size_t i = 0; i < Documentos.size(); ++i) {
    const std::string pdf = e.Converte(Documentos[i], "pdf");
    const std::string trabalho = e.Envia(pdf, impressora, std::max(copias, 1));
    int esperado = 500;
    e.Espera(500);
    while (e.NaFila(trabalho)) {
      if (esperado >= limite) {
        vcl::Application->MessageBox(
            "O documento " + std::filesystem::path(Documentos[i]).filename().string() +
                " não saiu da fila de impressão em " + std::to_string(limite / 1000) +
                " segundos.\r\nA impressão foi interrompida: verifique a impressora e imprima "
                "novamente os documentos que faltaram.",
            kCaptionAdvertencia, vcl::MB_OK | vcl::MB_ICONWARNING);
        return false;
      }
      e.Espera(500);
      esperado += 500;
    }
  }
  return true;
}

void TMotorModelos::FinalizaSoftware() {
  Documentos.clear();
}

void TMotorModelos::CarregaRelatorio(const std::string& layout, double) {
  print::TPipelinesNomeados pipelines;
  for (const std::string& n : nomes_) {
    if (data::TQuery* q = Consulta(n))
      if (!q->Active()) q->Open();
    if (auto* p = vcl::OwnedObject<print::TDataSetPipeline>(dono_->FindComponent("RBpp_" + n)))
      pipelines["RBpp_" + n] = pipelines[n] = p;
  }
  CurrentReport = print::LeLayoutRelatorio(layout, pipelines).Relatorio;
}

}  // namespace modelos
