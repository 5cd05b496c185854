#pragma once
// Document models over the demo database: a user group with the session's user, tiny DOCX
// templates written here, and an office program and print queue that only record.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "documents/ModeloDocumento.h"
#include "documents/PreencheModelo.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "hostdb/StandIns.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/ScriptedResponder.h"

namespace modelostest {

// A DOCX whose body is these paragraphs, each a list of runs.
inline std::string Docx(const std::vector<std::vector<std::string>>& paragrafos) {
  std::string corpo;
  for (const auto& p : paragrafos) {
    corpo += "<w:p>";
    for (const auto& r : p) {
      std::string t;
      for (char c : r) t += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
      corpo += "<w:r><w:rPr><w:b/></w:rPr><w:t>" + t + "</w:t></w:r>";
    }
    corpo += "</w:p>";
  }
  return modelos::GravaZip(
      {{"[Content_Types].xml", "<?xml version=\"1.0\"?><Types/>"},
       {"word/document.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
        "<w:body>" + corpo + "</w:body></w:document>"}});
}

inline std::string Texto(const std::string& bytes) {
  return modelos::TextoModelo(bytes);
}

inline std::string LeArquivo(const std::string& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class ModeloTest : public testsupport::DemoDatabaseTest {
 protected:
  ModeloTest() {
    SetDatabase1(&db());
    pasta_ = std::filesystem::temp_directory_path() /
             ("modelos-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(pasta_);
    std::filesystem::create_directories(pasta_);
    Exec("INSERT INTO ZELTA.GRUPO_DOCUMENTO (ID_GRUPO_DOCUMENTO, DESCRICAO) VALUES (901, 'Contratos')");
    Exec("INSERT INTO ZELTA.GRUPO_DOCUMENTO_PASTA (ID_GRUPO_DOCUMENTO_PASTA, ID_GRUPO_DOCUMENTO,"
         " DESCRICAO) VALUES (901, 901, 'Transporte')");
    Exec("INSERT INTO ZELTA.GRUPO_DOCUMENTO_USUARIO (ID_GRUPO_DOCUMENTO, USUARIO) VALUES (901, "
         "'MSILVA')");
    modelos::TEscritorio e;
    e.Instalado = [this] { return instalado; };
    e.Converte = [this](const std::string& arquivo, const std::string& formato) {
      std::filesystem::path p(arquivo);
      p.replace_extension("." + formato);
      if (formato == "docx")
        std::ofstream(p, std::ios::binary) << Docx({{"convertido <<CLIENTE>>"}});
      else
        std::filesystem::copy_file(arquivo, p, std::filesystem::copy_options::overwrite_existing);
      conversoes.push_back(std::filesystem::path(arquivo).filename().string() + ">" + formato);
      return p.string();
    };
    e.Envia = [this](const std::string& arquivo, const std::string& impressora, int copias) {
      EXPECT_TRUE(fila.empty()) << "sent while the previous job was still in the queue";
      enviados.push_back(std::filesystem::path(arquivo).filename().string() + " x" +
                         std::to_string(copias) + (impressora.empty() ? "" : " " + impressora));
      const std::string id = "fila-" + std::to_string(enviados.size());
      fila[id] = olhadasNaFila;
      return id;
    };
    e.NaFila = [this](const std::string& trabalho) {
      auto it = fila.find(trabalho);
      if (it == fila.end()) return false;
      if (it->second-- > 0) return true;
      fila.erase(it);
      return false;
    };
    e.Espera = [this](int ms) { esperado += ms; };
    anterior_ = modelos::SetEscritorio(e);
    abridor_ = SetLancaPrograma([this](const std::vector<std::string>& argv) {
      abertos.push_back(std::filesystem::path(argv.back()).filename().string());
      return true;
    });
  }
  ~ModeloTest() override {
    SetLancaPrograma(abridor_);
    modelos::SetEscritorio(anterior_);
    if (F_PesquisaGlobal5) {
      F_PesquisaGlobal5->Free();
      F_PesquisaGlobal5 = nullptr;
    }
    SetDatabase1(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(pasta_, ec);
  }

  std::int64_t Exec(const std::string& sql, hostdb::Binds binds = {}) {
    return hostdb::Exec(db(), sql, binds);
  }
  rtl::Variant Scalar(const std::string& sql, hostdb::Binds binds = {}) {
    return hostdb::Scalar(db(), sql, binds);
  }

  // A model of this folder with its template (or layout) and file name.
  void Modelo(int id, const std::string& tipo, const std::string& arquivo,
              const std::string& modelo, const std::string& descricao = "") {
    Exec("INSERT INTO ZELTA.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, TIPO, NOME_ARQUIVO,"
         " MODELO, ID_GRUPO_DOCUMENTO_PASTA) VALUES (:I, :D, :T, :A, :M, 901)",
         {{"I", id},
          {"D", descricao.empty() ? "Modelo " + std::to_string(id) : descricao},
          {"T", tipo},
          {"A", arquivo},
          {"M", rtl::Bytes(modelo.begin(), modelo.end())}});
  }
  void Consulta(int id, int modelo, const std::string& nome, const std::string& sql,
                int master = 0, int pesquisa = 0) {
    Exec("INSERT INTO ZELTA.MODELO_DOCUMENTO_QUERY (ID_MODELO_DOCUMENTO_QUERY,"
         " ID_MODELO_DOCUMENTO, NOME, COMANDO_SQL, ID_QUERY_MASTER, PESQUISA)"
         " VALUES (:I, :M, :N, :S, :Q, :P)",
         {{"I", id},
          {"M", modelo},
          {"N", nome},
          {"S", sql},
          {"Q", master ? rtl::Variant(master) : rtl::Variant()},
          {"P", pesquisa}});
  }
  void Parametro(int modelo, const std::string& nome, const std::string& tipo, int ordem,
                 const std::string& padrao = "", int interno = 0, int pesquisa = 0,
                 int consulta = 0, const std::string& rotulo = "") {
    Exec("INSERT INTO ZELTA.MODELO_DOCUMENTO_PARAMETRO (ID_MODELO_DOCUMENTO, NOME, LABEL, TIPO,"
         " VALOR_DEFAULT, TAMANHO, ORDEM, PESQUISA_DESCRICAO, PARAMETRO_INTERNO,"
         " ID_MODELO_DOCUMENTO_QUERY) VALUES (:M, :N, :L, :T, :V, 120, :O, :P, :I, :Q)",
         {{"M", modelo},
          {"N", nome},
          {"L", rotulo.empty() ? nome + ":" : rotulo},
          {"T", tipo},
          {"V", padrao.empty() ? rtl::Variant() : rtl::Variant(padrao)},
          {"O", ordem},
          {"P", pesquisa},
          {"I", interno},
          {"Q", consulta ? rtl::Variant(consulta) : rtl::Variant()}});
  }
  // Rows the master queries read: key 90 of the session's key list.
  void Linha(double numero, const rtl::Variant& data, const rtl::Variant& texto) {
    Exec("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO, DATA, CARACTER) VALUES (90, :N, :D, :C)",
         {{"N", numero}, {"D", data}, {"C", texto}});
  }
  // The stored template, as the windows read it.
  std::string LeArquivoModelo(int id) {
    const rtl::Variant v =
        Scalar("SELECT MODELO FROM ZELTA.MODELO_DOCUMENTO WHERE ID_MODELO_DOCUMENTO = :I", {{"I", id}});
    const rtl::Bytes& b = v.AsBytes();
    return std::string(b.begin(), b.end());
  }
  std::string Pasta() const { return pasta_.string() + "/"; }

  bool instalado = true;
  int olhadasNaFila = 2;  // looks at the queue a job stays for
  std::map<std::string, int> fila;
  std::vector<std::string> conversoes, enviados, abertos;
  int esperado = 0;
  testsupport::ScriptedDialogs dialogos;

 private:
  std::filesystem::path pasta_;
  modelos::TEscritorio anterior_;
  TLancaPrograma abridor_;
};

}  // namespace modelostest
