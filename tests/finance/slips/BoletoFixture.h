#pragma once
// The slip window on a host database with the demo data: keys put under 9 or 10 as the callers
// put them, the desktop's opener and printer recorded instead of run, the printed reports
// recorded, the temporary folder private to the test, the e-document window's log recorded.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "billing/run/FechamentoRomaneio.h"
#include "finance/slips/ServicosBoleto.h"
#include "finance/slips/U_EdocImpressaoBoleto.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "hostdb/Demo.h"
#include "hostdb/StandIns.h"
#include "platform/print/ReportRender.h"
#include "platform/rtl/SysUtils.h"
#include "tests/platform/print/CommandOutput.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/ScriptedResponder.h"

class BoletoTest : public testsupport::HostDatabaseTest {
 protected:
  BoletoTest() : HostDatabaseTest(testsupport::HostDatabase::Options{true, "MSILVA", 1}) {
    SetDatabase1(&db());
    char modelo[] = "/tmp/zelta-boletos-XXXXXX";
    pasta = ::mkdtemp(modelo);
    const char* anterior = std::getenv("TMPDIR");
    tmpAnterior = anterior ? anterior : "";
    ::setenv("TMPDIR", pasta.c_str(), 1);
    lancadorAnterior = SetLancaPrograma([this](const std::vector<std::string>& argv) {
      lancados.push_back(argv);
      return true;
    });
    impressoraAnterior =
        print::SetReportPrinter([this](const print::TReportDocument& doc, const std::string&, int) {
          impressos.push_back(doc);
        });
    DefineAcabouFaixaNN(&AcabouFaixaNN);
    demo = hostdb::Scalar(db(), "SELECT COUNT(*) FROM ZELTA_FIN.BANCO").AsInteger() > 0
               ? LeDemo()
               : hostdb::TBoletosDemo{};
  }
  ~BoletoTest() override {
    if (janela) janela->Free();
    // The notice composer makes the search dialog it uses; it goes before the application.
    if (F_PesquisaGlobal2) {
      F_PesquisaGlobal2->Free();
      F_PesquisaGlobal2 = nullptr;
    }
    DefineJanelaEdocServidor(nullptr);
    DefineJanelaEdocNativo(nullptr);
    DefineAcabouFaixaNN(nullptr);
    print::SetReportPrinter(impressoraAnterior);
    SetLancaPrograma(lancadorAnterior);
    if (tmpAnterior.empty())
      ::unsetenv("TMPDIR");
    else
      ::setenv("TMPDIR", tmpAnterior.c_str(), 1);
    std::error_code erro;
    std::filesystem::remove_all(pasta, erro);
    SetDatabase1(nullptr);
  }

  // The demo's invoices and titles, read back in creation order.
  hostdb::TBoletosDemo LeDemo() {
    hostdb::TBoletosDemo r;
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT T.CODIGO_BANCO, R.SEQUENCIAL_NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER,"
        " C.UTILIZA_COBREBEMX, C.SEQUENCIAL_CONTA_CORRENTE"
        " FROM ZELTA_FIN.TITULO_RECEBER T, ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R,"
        " ZELTA_FIN.CONTA_CORRENTE C"
        " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
        " AND C.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE"
        " AND T.CODIGO_EMPRESA = 8 AND R.SEQUENCIAL_NOTA_SAIDA IN (SELECT N.SEQUENCIAL_NOTA_SAIDA"
        " FROM ZELTA_MAT.NOTA_SAIDA N WHERE N.NOTA_SAIDA < :LIMITE)"
        " ORDER BY T.SEQUENCIAL_TITULO_RECEBER");
    q.ParamByName("LIMITE")->SetAsInteger(hostdb::kNotaRomaneioBoletos);
    q.Open();
    for (; !q.Eof(); q.Next()) {
      const bool componente = q.FieldByName("UTILIZA_COBREBEMX")->AsInteger() == 1;
      hostdb::TNotaBoletoDemo* nota = componente ? &r.Componente : nullptr;
      if (!componente) {
        if (r.Notas.empty() ||
            r.Notas.back().Nota != q.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsInteger())
          r.Notas.emplace_back();
        nota = &r.Notas.back();
      } else {
        r.ContaComponente = q.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsInteger();
      }
      nota->Banco = static_cast<int>(q.FieldByName("CODIGO_BANCO")->AsInteger());
      nota->Nota = q.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsInteger();
      nota->Titulos.push_back(q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsInteger());
    }
    return r;
  }

  const hostdb::TNotaBoletoDemo& Nota(int banco) const {
    for (const auto& n : demo.Notas)
      if (n.Banco == banco) return n;
    throw std::runtime_error("sem nota do banco " + std::to_string(banco));
  }

  TF_eDocImpressaoBoleto* Janela() {
    if (!janela) janela = vcl::Create<TF_eDocImpressaoBoleto>(nullptr);
    return janela;
  }
  // Invoices under key 9, as the billing run and the e-document windows put them.
  void Notas(const std::vector<std::int64_t>& notas) {
    LimpaClausulaIn(9);
    for (auto n : notas) InsereClausulaIn(9, rtl::Variant(static_cast<long long>(n)));
  }
  // Titles under key 10, as the receivables screens put them.
  void Titulos(const std::vector<std::int64_t>& titulos) {
    LimpaClausulaIn(10);
    for (auto t : titulos) InsereClausulaIn(10, rtl::Variant(static_cast<long long>(t)));
  }

  std::int64_t Exec(const std::string& sql, hostdb::Binds binds = {}) {
    return hostdb::Exec(db(), sql, binds);
  }
  rtl::Variant Scalar(const std::string& sql, hostdb::Binds binds = {}) {
    return hostdb::Scalar(db(), sql, binds);
  }
  long long Conta(const std::string& sql, hostdb::Binds binds = {}) {
    return Scalar(sql, binds).AsInteger();
  }
  // The text of a PDF given as bytes.
  std::string TextoPdf(const rtl::Bytes& pdf) {
    const std::string arquivo = pasta + "/texto-" + std::to_string(++contador) + ".pdf";
    {
      std::ofstream f(arquivo, std::ios::binary);
      f.write(reinterpret_cast<const char*>(pdf.data()), static_cast<std::streamsize>(pdf.size()));
    }
    return CommandOutput("pdftotext -layout '" + arquivo + "' -");
  }
  rtl::Bytes BoletoArmazenado(std::int64_t titulo) {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT BOLETO_IMPRESSO FROM ZELTA_FIN.TITULO_RECEBER_BOLETO"
        " WHERE SEQUENCIAL_TITULO_RECEBER = :T ORDER BY ID_TITULO_RECEBER_BOLETO DESC");
    q.ParamByName("T")->SetAsInteger(titulo);
    q.Open();
    return q.Eof() ? rtl::Bytes{} : q.FieldByName("BOLETO_IMPRESSO")->AsBytes();
  }

  std::string pasta;
  std::string tmpAnterior;
  TLancaPrograma lancadorAnterior;
  print::TReportPrinter impressoraAnterior;
  std::vector<std::vector<std::string>> lancados;
  std::vector<print::TReportDocument> impressos;
  hostdb::TBoletosDemo demo;
  TF_eDocImpressaoBoleto* janela = nullptr;
  int contador = 0;
};
