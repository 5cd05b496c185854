#pragma once
// Fixtures of the printouts' tests: a host database with the demo data, and
// the text printer's output, preview, set-up dialog and messages caught.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>
#include <fstream>
#include <sstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "frame/routines/Mensagens.h"
#include "hostdb/Demo.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "hostdb/standins/NumeracaoNotaSaida.h"
#include "platform/data/DBTables.h"
#include "platform/data/Driver.h"
#include "platform/data/Session.h"
#include "platform/print/RDprint.h"
#include "printouts/Impressao.h"
#include "tests/support/HostDatabase.h"

namespace testeimpressao {

namespace fs = std::filesystem;

// A host database with the demo data on the engine under test (the server's
// scratch database in the server pass), opened by as many connections as a
// test wants.
class BancoArquivo {
 public:
  BancoArquivo() : host_(Opcoes()) {}
  // Another workstation on the same database, in company 1: a session of its
  // own (a second connection of this session would share its write lock on
  // the embedded engine).
  std::unique_ptr<data::TDatabase> Conecta() {
    auto db = std::make_unique<data::TDatabase>();
    db->Params().SetValue("DATABASE NAME", host_.Db().GetSession().Location());
    db->Params().SetValue("USER NAME", "MSILVA");
    db->Open();
    db->SetClock([this] { return host_.Clock(); });
    hostdb::RegisterStandIns(*db);
    hostdb::Exec(*db, "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(1); END;");
    return db;
  }
  data::TDatabase& Db() { return host_.Db(); }

 private:
  static testsupport::HostDatabase::Options Opcoes() {
    testsupport::HostDatabase::Options o;
    o.demoData = true;
    o.clock = rtl::TDateTime(45300.5);
    return o;
  }
  testsupport::HostDatabase host_;
};

// Catches what goes to the printer and the preview; the set-up dialog answers
// with the preview switch the test chose.
class Impressora {
 public:
  Impressora() {
    antes_ = print::SetTextPrinterOutput([this](const print::TTextPrintJob& job) {
      std::lock_guard<std::mutex> l(m_);
      impressos.push_back(*job.Paginas);
      bytes.push_back(job.Dados);
    });
    antesPreview_ = print::SetTextPreview([this](const std::vector<print::TTextPage>& p, bool) {
      std::lock_guard<std::mutex> l(m_);
      previstos.push_back(p);
      return imprimeDoPreview;
    });
    antesSetup_ = print::SetTextPrinterSetupDialog([this](print::TPrinterSetup& s) {
      if (++setups == cancelaSetup) return false;
      s.Preview = preview;
      return true;
    });
    antesMsg_ = SetMostraMensagem([this](const TMensagem& m) {
      std::lock_guard<std::mutex> l(m_);
      mensagens.push_back(m.Texto);
    });
  }
  ~Impressora() {
    print::SetTextPrinterOutput(antes_);
    print::SetTextPreview(antesPreview_);
    print::SetTextPrinterSetupDialog(antesSetup_);
    SetMostraMensagem(antesMsg_);
  }
  bool preview = false;
  bool imprimeDoPreview = false;  // the preview's print button is pressed
  int cancelaSetup = 0;           // the set-up dialog shown this time is cancelled
  int setups = 0;
  std::vector<std::vector<print::TTextPage>> impressos, previstos;
  std::vector<std::string> bytes, mensagens;

 private:
  std::mutex m_;
  print::TTextPrinterOutput antes_;
  print::TTextPreview antesPreview_;
  print::TSetupDialog antesSetup_;
  TMostraMensagem antesMsg_;
};

inline std::string Linha(const print::TTextPage& p, int linha) {
  return p.TextoLinha(linha);
}

inline std::string Texto(data::TDatabase& db, const std::string& sql, hostdb::Binds b = {}) {
  rtl::Variant v = hostdb::Scalar(db, sql, std::move(b));
  return v.IsNull() ? "<null>" : v.AsString();
}

// The counter a series numbering reads for the company's species and series (an NF counts in
// the NFE row), "<null>" without one.
inline std::string ContadorDaSerie(data::TDatabase& db, std::int64_t empresa,
                                   const std::string& especie, const std::string& serie) {
  return Texto(db,
               "SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE"
               " WHERE CODIGO_EMPRESA = :E AND ESPECIE = DECODE(:ESPECIE, 'NF', 'NFE', :ESPECIE)"
               "   AND SERIE = :SERIE",
               {{"E", empresa}, {"ESPECIE", especie}, {"SERIE", serie}});
}

// The counter of the series the outbound invoice holds.
inline std::string ContadorDaSerieDaNota(data::TDatabase& db, std::int64_t nota) {
  return Texto(db,
               "SELECT S.SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE S,"
               "       ZELTA_MAT.NOTA_SAIDA N"
               " WHERE N.SEQUENCIAL_NOTA_SAIDA = :N AND S.CODIGO_EMPRESA = N.CODIGO_EMPRESA"
               "   AND S.ESPECIE = DECODE(N.ESPECIE, 'NF', 'NFE', N.ESPECIE) AND S.SERIE = N.SERIE",
               {{"N", nota}});
}

// Another workstation's step, started on a thread of its own the moment this session's print
// takes its first number (while it holds the number table's lock); this session goes on once
// the other waits for the lock (the embedded engine tells; a server is given a moment). The
// step's exception text is kept; the thread is joined at the latest when the scope ends.
class OutraEstacaoNoNumero {
 public:
  explicit OutraEstacaoNoNumero(std::function<void()> passo) : passo_(std::move(passo)) {
    antesEspera_ = data::SetLockWaitHook([this] {
      std::lock_guard<std::mutex> l(m_);
      esperou_ = true;
      cv_.notify_all();
    });
    antesNumero_ = impressao::SetGanchoNumeroTomado([this](long long, double) {
      if (iniciou_) return;
      iniciou_ = true;
      outra_ = std::thread([this] {
        try {
          passo_();
        } catch (const std::exception& e) {
          falha_ = e.what();
        }
      });
      std::unique_lock<std::mutex> l(m_);
      cv_.wait_for(l, std::chrono::milliseconds(1500), [this] { return esperou_; });
    });
  }
  ~OutraEstacaoNoNumero() {
    Junta();
    data::SetLockWaitHook(antesEspera_);
    impressao::SetGanchoNumeroTomado(antesNumero_);
  }
  OutraEstacaoNoNumero(const OutraEstacaoNoNumero&) = delete;
  OutraEstacaoNoNumero& operator=(const OutraEstacaoNoNumero&) = delete;
  void Junta() {
    if (outra_.joinable()) outra_.join();
  }
  bool Iniciou() const { return iniciou_; }
  bool Esperou() const { return esperou_; }
  const std::string& Falha() const { return falha_; }

 private:
  std::function<void()> passo_;
  std::function<void()> antesEspera_;
  std::function<void(long long, double)> antesNumero_;
  std::mutex m_;
  std::condition_variable cv_;
  bool esperou_ = false, iniciou_ = false;
  std::string falha_;
  std::thread outra_;
};

// The next number of the company's species and series taken in a transaction of its own on the
// session (another workstation's numbering).
inline std::int64_t NumeroDaSerie(data::TDatabase& db, std::int64_t empresa,
                                  const std::string& especie, const std::string& serie) {
  db.StartTransaction();
  try {
    std::int64_t n = hostdb::ProximoNumeroNotaSaida(db, rtl::Variant(empresa),
                                                    rtl::Variant(especie), rtl::Variant(serie));
    db.Commit();
    return n;
  } catch (...) {
    if (db.InTransaction()) db.Rollback();
    throw;
  }
}

// A file of tests/printouts/golden, read whole (written when
// ZELTA_UPDATE_GOLDEN is set, for files that are output, not hand-written).
inline std::string Gabarito(const std::string& nome, const std::string* atual = nullptr) {
  const char* raiz = std::getenv("ZELTA_SOURCE_DIR");
  if (!raiz) return "ZELTA_SOURCE_DIR not set";
  fs::path caminho = fs::path(raiz) / "tests/printouts/golden" / nome;
  if (atual && std::getenv("ZELTA_UPDATE_GOLDEN"))
    std::ofstream(caminho, std::ios::binary) << *atual;
  std::ifstream in(caminho, std::ios::binary);
  std::stringstream conteudo;
  conteudo << in.rdbuf();
  return conteudo.str();
}

// The page as a placement list in the golden pages' form, each run at the
// column of the default pitch its blanks would align it from; shown when a page
// differs from its golden page, to be checked against the layout by hand.
inline std::string ListaDeColocacoes(const print::TTextPage& p) {
  std::string out;
  const int W = print::kPontosPorPolegada / print::CaracteresPorPolegada(p.FontePadrao());
  for (int l = 1; l <= p.Linhas(); ++l)
    for (const print::TTrecho& t : p.Trechos(l)) {
      int k = 0;
      while ((t.Posicao - k * t.Largura) % W != 0 && k < 40) ++k;
      std::string texto(static_cast<size_t>(k), ' ');
      for (const auto& c : t.Chars) texto += c;
      std::string f = print::NomeFonte(t.Fonte);
      out += std::to_string(l) + " " + std::to_string((t.Posicao - k * t.Largura) / W + 1) + " " +
             (f.empty() ? "-" : f) + "|" + texto + "\n";
    }
  return out;
}

// The page a hand-written placement list describes ("line column font|text"),
// on a page of the printout's geometry, in the form of print::TextoPagina. The
// blanks a text starts with only align it, as a layout's fields do.
inline std::string PaginaDoGabarito(const std::string& nome, const print::TTextPage& modelo) {
  print::TTextPage p(modelo.Linhas(), modelo.Colunas(), modelo.LPP(), modelo.FontePadrao());
  std::istringstream in(Gabarito(nome));
  std::string linha;
  while (std::getline(in, linha)) {
    if (linha.empty() || linha[0] == '#') continue;
    size_t barra = linha.find('|');
    std::istringstream cabeca(linha.substr(0, barra));
    int l = 0, c = 0;
    std::string fonte;
    cabeca >> l >> c >> fonte;
    print::TFonte f = 0;
    if (fonte == "expandido") f = print::expandido;
    if (fonte == "comp17") f = print::comp17;
    if (fonte == "comp12") f = print::comp12;
    if (fonte == "comp20") f = print::comp20;
    if (fonte == "negrito+comp12") f = print::negrito + print::comp12;
    if (fonte == "normal") f = print::normal;
    std::vector<std::string> chars = print::Caracteres(linha.substr(barra + 1), true);
    int recuo = 0;
    while (recuo < static_cast<int>(chars.size()) && chars[static_cast<size_t>(recuo)] == " ")
      ++recuo;
    chars.erase(chars.begin(), chars.begin() + recuo);
    p.Escrever(l, c, chars, f, recuo);
  }
  return print::TextoPagina(p, 1);
}

}  // namespace testeimpressao
