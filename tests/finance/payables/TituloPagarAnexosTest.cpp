// Attachments of a payable: stored whole at the save, kept when only the description changes,
// opened from a private folder and never when they would run, and those of an inbound invoice
// and its payables together.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "finance/payables/AnexoPagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/rtl/Exceptions.h"
#include "tests/finance/Maos.h"
#include "tests/finance/payables/TituloPagarDetalheFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;
namespace fs = std::filesystem;

class AnexosTituloPagar : public DetalheTituloPagarTest {
 protected:
  AnexosTituloPagar() {
    Exec("UPDATE ZELTA_FIN.PARAMETROS SET ALTERA_TITULO_PAGAR = 1");
    titulo = Titulo({.numero = "AX-1", .valor = 80});
    pasta = fs::temp_directory_path() / ("zelta-anexos-teste-" + std::to_string(::getpid()));
    fs::create_directories(pasta);
    anterior = SetLancaPrograma([this](const std::vector<std::string>& argv) {
      abertos.push_back(argv);
      return true;
    });
  }
  ~AnexosTituloPagar() override {
    SetLancaPrograma(anterior);
    fs::remove_all(pasta);
  }
  std::string Arquivo(const std::string& nome, const std::string& conteudo) {
    const fs::path p = pasta / nome;
    std::ofstream(p, std::ios::binary) << conteudo;
    return p.string();
  }
  using Passo = std::function<void(TF_Titulo_Pagar_Detalhe_Anexos&)>;
  // The dialog for one attachment; what the step leaves unsaved is given up.
  void NoDialogo(Passo passo) {
    dialogos.Modal("F_Titulo_Pagar_Detalhe_Anexos", [passo, this](vcl::TForm& f) {
      auto& a = dynamic_cast<TF_Titulo_Pagar_Detalhe_Anexos&>(f);
      passo(a);
      if (f.ModalResult() != vcl::mrNone) return;
      if (a.Linha().Editing()) a.Linha().Cancel();
      a.Linha().CancelUpdates();
      f.SetModalResult(vcl::mrCancel);
    });
  }
  void Escolhe(TF_Titulo_Pagar_Detalhe_Anexos& a, const std::string& caminho) {
    dialogos.AnswerText(caminho);
    vcl::UserClick(a.B_Anexo);
  }
  std::string Guardado(std::int64_t t) {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT NOME_ARQUIVO, DESCRICAO, ARQUIVO FROM ZELTA_FIN.TITULO_PAGAR_ANEXOS"
        " WHERE SEQUENCIAL_TITULO_PAGAR = :K ORDER BY ID_TITULO_PAGAR_ANEXOS");
    q.ParamByName("K")->SetValue(t);
    q.Open();
    std::string s;
    for (; !q.Eof(); q.Next()) {
      const rtl::Bytes b = q.Fields()[2]->IsNull() ? rtl::Bytes() : q.Fields()[2]->AsBytes();
      s += q.Fields()[0]->AsString() + "|" + q.Fields()[1]->AsString() + "|" +
           std::string(b.begin(), b.end()) + ";";
    }
    return s;
  }
  std::int64_t titulo = 0;
  fs::path pasta;
  TLancaPrograma anterior;
  std::vector<std::vector<std::string>> abertos;
};

TEST_F(AnexosTituloPagar, TheFileIsStoredAtTheSaveAndKeptWhenOnlyTheDescriptionChanges) {
  const std::string boleto = Arquivo("boleto.pdf", "%PDF-boleto");
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    ASSERT_TRUE(j.PageControl1->UserSelectTab(j.TabAnexos));
    EXPECT_TRUE(j.B_AdicionaAnexos->Enabled());
    EXPECT_FALSE(j.B_ModificaAnexos->Enabled());
    NoDialogo([&](TF_Titulo_Pagar_Detalhe_Anexos& a) {
      maos::Sobre(a.DBMemo1, "Boleto do mês");
      dialogos.Expect(
          DialogKind::MessageDlg, vcl::mrOk,
          "OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.");
      vcl::UserClick(a.B_Grava);
      EXPECT_EQ(a.ModalResult(), vcl::mrNone);
      Escolhe(a, boleto);
      EXPECT_EQ(a.Linha().FieldByName("NOME_ARQUIVO")->AsString(), "boleto.pdf");
      // What is on disk at the save is what is stored.
      Arquivo("boleto.pdf", "%PDF-boleto-final");
      testsupport::Screenshot(a, "titulo_pagar_anexo");
      vcl::UserClick(a.B_Grava);
      EXPECT_NE(a.ModalResult(), vcl::mrNone);
    });
    vcl::UserClick(j.B_AdicionaAnexos);
    EXPECT_TRUE(j.B_ModificaAnexos->Enabled());
    testsupport::Screenshot(j, "titulo_pagar_detalhe_anexos");
    NoDialogo([&](TF_Titulo_Pagar_Detalhe_Anexos& a) {
      maos::Sobre(a.DBMemo1, "Boleto de março");
      vcl::UserClick(a.B_Grava);
    });
    vcl::UserClick(j.B_ModificaAnexos);
  });
  EXPECT_EQ(Guardado(titulo), "boleto.pdf|Boleto de março|%PDF-boleto-final;");
}

TEST_F(AnexosTituloPagar, AddingToANewTitleWritesTheTitleFirst) {
  Nota(61);
  const std::string contrato = Arquivo("contrato.pdf", "%PDF-contrato");
  std::int64_t chave = 0;
  NovoDaNota(61, [&](TF_Titulo_Pagar_Detalhe& j) {
    maos::Digita(j.DBEdit1, "NA-1");
    maos::Digita(j.DBEdit7, "800");
    maos::Data(j.DBDateEdit2, hoje + 30);
    maos::Data(j.DBDateEdit3, hoje + 30);
    ASSERT_TRUE(j.PageControl1->UserSelectTab(j.TabAnexos));
    NoDialogo([&](TF_Titulo_Pagar_Detalhe_Anexos& a) {
      // The title is already written when the dialog opens.
      chave =
          static_cast<std::int64_t>(a.Linha().FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat());
      EXPECT_EQ(
          Scalar("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                 {{"K", chave}})
              .AsInteger(),
          1);
      Escolhe(a, contrato);
      maos::Sobre(a.DBMemo1, "Contrato assinado");
      vcl::UserClick(a.B_Grava);
    });
    vcl::UserClick(j.B_AdicionaAnexos);
    EXPECT_EQ(j.Titulo().State(), data::dsEdit);
  });
  EXPECT_EQ(Guardado(chave), "contrato.pdf|Contrato assinado|%PDF-contrato;");
}

TEST_F(AnexosTituloPagar, AFileThatCannotBeReadAtTheSaveLeavesNoRow) {
  const std::string recibo = Arquivo("recibo.png", "png");
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    ASSERT_TRUE(j.PageControl1->UserSelectTab(j.TabAnexos));
    NoDialogo([&](TF_Titulo_Pagar_Detalhe_Anexos& a) {
      Escolhe(a, recibo);
      maos::Sobre(a.DBMemo1, "Recibo");
      fs::remove(recibo);
      dialogos.Expect(DialogKind::Exception, vcl::mrOk);
      vcl::UserClick(a.B_Grava);
      EXPECT_EQ(a.ModalResult(), vcl::mrNone);
    });
    vcl::UserClick(j.B_AdicionaAnexos);
  });
  EXPECT_EQ(Guardado(titulo), "");
}

TEST_F(AnexosTituloPagar, AStoredFileOpensFromThePrivateFolderUnlessItWouldRun) {
  struct Caso {
    const char* armazenado;
    const char* conteudo;
    const char* gravado;  // empty: refused
  };
  const Caso casos[] = {
      {"nota.pdf", "%PDF", "nota.pdf"},
      {"../../etc/cron.d/x.txt", "texto", "x.txt"},
      {"C:\\Users\\fin\\planilha.xlsx", "PK", "planilha.xlsx"},
      {"instala.sh", "echo", ""},
      {"SETUP.EXE", "MZ..", ""},
      {"leia.txt", "#!/bin/sh\nrm -rf ~", ""},
  };
  int id = 0;
  for (const Caso& c : casos) {
    Exec(
        "INSERT INTO ZELTA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, "
        "SEQUENCIAL_TITULO_PAGAR,"
        " DESCRICAO, NOME_ARQUIVO, ARQUIVO) VALUES (:I, :K, 'anexo', :N, :A)",
        {{"I", ++id},
         {"K", titulo},
         {"N", std::string(c.armazenado)},
         {"A", rtl::Bytes(c.conteudo, c.conteudo + std::strlen(c.conteudo))}});
  }
  const std::string privada = PastaAnexos();
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    ASSERT_TRUE(j.PageControl1->UserSelectTab(j.TabAnexos));
    data::TQuery& q = *j.Q_TituloPagarAnexos;
    ASSERT_EQ(q.RecordCount(), 6);
    int linha = 0;
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.armazenado);
      abertos.clear();
      if (!*c.gravado)
        dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                        "Arquivo não pode ser aberto por segurança: ");
      j.cxGridAnexos->UserClickCell(linha++, 1);
      if (*c.gravado) {
        ASSERT_EQ(abertos.size(), 1u);
        EXPECT_EQ(abertos[0], (std::vector<std::string>{"xdg-open", privada + c.gravado}));
        std::ifstream f(privada + c.gravado, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), c.conteudo);
      } else {
        EXPECT_TRUE(abertos.empty());
      }
    }
  });
  struct stat st {};
  ASSERT_EQ(::lstat(privada.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 077, 0u);
  EXPECT_FALSE(fs::exists("/etc/cron.d/x.txt") && fs::file_size("/etc/cron.d/x.txt") == 5);
}

TEST_F(AnexosTituloPagar, TheInvoiceDialogListsItsOwnAndItsPayablesFiles) {
  Nota(60);
  Muda(titulo, "ORIGEM = 'M', SEQUENCIAL_NOTA_ENTRADA = 60");
  Exec(
      "INSERT INTO ZELTA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR,"
      " DESCRICAO, NOME_ARQUIVO) VALUES (1, :K, 'Comprovante', 'comprovante.pdf')",
      {{"K", titulo}});
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    ASSERT_TRUE(j.b_Anexos->Enabled());
    std::vector<std::string> linhas;
    dialogos.Modal("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada", [&](vcl::TForm& f) {
      auto& d = dynamic_cast<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada&>(f);
      for (d.Q_NotaEntradaAnexos->First(); !d.Q_NotaEntradaAnexos->Eof();
           d.Q_NotaEntradaAnexos->Next())
        linhas.push_back(d.Q_NotaEntradaAnexos->FieldByName("ORIGEM")->AsString() + " " +
                         d.Q_NotaEntradaAnexos->FieldByName("NOME_ARQUIVO")->AsString());
      testsupport::Screenshot(f, "anexos_nota_entrada_pagar");
      f.SetModalResult(vcl::mrOk);
    });
    vcl::UserClick(j.b_Anexos);
    EXPECT_EQ(linhas, (std::vector<std::string>{"Título - AX-1 comprovante.pdf"}));
  });
  // Without any file the clerk is told so.
  Exec("DELETE FROM ZELTA_FIN.TITULO_PAGAR_ANEXOS");
  lista->Free();
  lista = nullptr;
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "ATENÇÃO! A Nota Fiscal selecionada não possue anexos.");
    vcl::UserClick(j.b_Anexos);
  });
}

}  // namespace
