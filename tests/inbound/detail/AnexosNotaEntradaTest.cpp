// The tab "Anexos" of the inbound note, as a clerk works it: a file attached through "Detalhes
// Anexos" and stored whole, its description changed without losing it, and the files of the
// note's payables listed beside it, opened but never changed here; a program is not opened.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "frame/routines/U_ZELTA_Arquivos.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "tests/inbound/NotasEntradaFixture.h"

namespace {

namespace fs = std::filesystem;

class AnexosNotaEntradaTest : public NotasEntradaTest {
 public:
  AnexosNotaEntradaTest() {
    nota = Chave(45101);
    pasta = fs::temp_directory_path() / ("zelta-anexos-entrada-" + std::to_string(::getpid()));
    fs::create_directories(pasta);
    anterior = SetLancaPrograma([this](const std::vector<std::string>& argv) {
      abertos.push_back(argv.back());
      return true;
    });
    // A payable of the note (without due-date rows) with two files.
    Exec("DELETE FROM ZELTA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
         {{"N", nota}});
    titulo = hostdb::NextVal(db(), "ZELTA_FIN.SQ_TITULO_PAGAR");
    Exec(
        "INSERT INTO ZELTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA,"
        " NUMERO_TITULO, VALOR, CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO, ORIGEM,"
        " SEQUENCIAL_NOTA_ENTRADA) VALUES (:K, 1, '45101-1/1', 1250, :F, :EMI, :VENC, 'N', :N)",
        {{"K", titulo},
         {"F", hostdb::kFornecedorEntradaDemo},
         {"EMI", Hoje() - 1},
         {"VENC", Hoje() + 28},
         {"N", nota}});
    auto anexo = [this](std::int64_t id, const char* nome, const std::string& conteudo) {
      Exec(
          "INSERT INTO ZELTA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS,"
          " SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO, ARQUIVO)"
          " VALUES (:I, :T, 'Boleto do fornecedor', :A, :B)",
          {{"I", id},
           {"T", titulo},
           {"A", std::string(nome)},
           {"B", rtl::Variant(rtl::Bytes(conteudo.begin(), conteudo.end()))}});
    };
    anexo(62001, "boleto-45101.pdf", "%PDF-1.4 boleto");
    anexo(62002, "setup.exe", std::string("MZ\x90\x00", 4));
  }
  ~AnexosNotaEntradaTest() override {
    SetLancaPrograma(anterior);
    fs::remove_all(pasta);
  }
  std::string Arquivo(const std::string& nome, const std::string& conteudo) {
    const fs::path p = pasta / nome;
    std::ofstream(p, std::ios::binary) << conteudo;
    return p.string();
  }
  // What the note stores of its own files: name|description|content; ...
  std::string Guardado() {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT NOME_ARQUIVO, DESCRICAO, ARQUIVO FROM ZELTA_MAT.NOTA_ENTRADA_ANEXOS"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :N ORDER BY ID_NOTA_ENTRADA_ANEXOS");
    q.ParamByName("N")->SetValue(nota);
    std::string s;
    for (q.Open(); !q.Eof(); q.Next()) {
      const rtl::Bytes b = q.Fields()[2]->IsNull() ? rtl::Bytes() : q.Fields()[2]->AsBytes();
      s += q.Fields()[0]->AsString() + "|" + q.Fields()[1]->AsString() + "|" +
           std::string(b.begin(), b.end()) + ";";
    }
    return s;
  }
  void NoDialogo(const std::function<void(TF_Nota_Entrada_Detalhe_Anexos_Novo&)>& passo) {
    dialogos.Modal("F_Nota_Entrada_Detalhe_Anexos_Novo", [passo](vcl::TForm& f) {
      auto& a = dynamic_cast<TF_Nota_Entrada_Detalhe_Anexos_Novo&>(f);
      passo(a);
      if (f.ModalResult() != vcl::mrNone) return;
      a.Cancela();
      f.SetModalResult(vcl::mrCancel);
    });
  }
  // The row of the list whose file has this name.
  static int Linha(TF_Nota_Entrada_Detalhe_Novo& d, const std::string& nome) {
    for (int i = 0; i < d.viewAnexos->ViewRowCount(); ++i)
      if (d.viewAnexos->CellText(i, 1) == nome) return i;
    return -1;
  }
  std::int64_t nota = 0, titulo = 0;
  fs::path pasta;
  TLancaPrograma anterior;
  std::vector<std::string> abertos;
};

}  // namespace

TEST_F(AnexosNotaEntradaTest, AFileIsStoredWholeAndADescriptionChangeKeepsIt) {
  const std::string laudo = Arquivo("laudo-45101.pdf", "%PDF-1.4 laudo de recebimento");
  Abre();
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.tabAnexos));
    // Neither a file nor a description: refused, the dialog stays open.
    NoDialogo([&](TF_Nota_Entrada_Detalhe_Anexos_Novo& a) {
      EXPECT_EQ(a.Caption(), "Detalhes Anexos");
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "É Obrigatório anexar um arquivo");
      vcl::UserClick(a.B_Grava);
      EXPECT_EQ(a.ModalResult(), vcl::mrNone);
      dialogos.AnswerText(laudo);
      vcl::UserClick(a.B_Anexo);
      EXPECT_EQ(a.edtArquivo->Text(), "laudo-45101.pdf");
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                      "É Obrigatório informar a Descrição do Arquivo");
      vcl::UserClick(a.B_Grava);
      a.edtDescricao->UserType("Laudo de recebimento");
      testsupport::Screenshot(a, "nota_entrada_anexo");
      vcl::UserClick(a.B_Grava);
    });
    vcl::UserClick(d.B_AdicionaAnexo);
    EXPECT_EQ(Guardado(), "laudo-45101.pdf|Laudo de recebimento|%PDF-1.4 laudo de recebimento;");
    ASSERT_EQ(d.viewAnexos->ViewRowCount(), 3) << "the note's file and the payable's two";
    // Only the description changes: the stored file stays.
    d.viewAnexos->UserClickCell(Linha(d, "laudo-45101.pdf"), 0);
    ASSERT_TRUE(d.B_ModificaAnexo->Enabled());
    NoDialogo([&](TF_Nota_Entrada_Detalhe_Anexos_Novo& a) {
      // A memo keeps its caret when entered: the clerk selects what it holds to type over it.
      vcl::UserReplaceText(a.edtDescricao, "Laudo de recebimento conferido");
      vcl::UserClick(a.B_Grava);
    });
    vcl::UserClick(d.B_ModificaAnexo);
    EXPECT_EQ(Guardado(),
              "laudo-45101.pdf|Laudo de recebimento conferido|%PDF-1.4 laudo de recebimento;");
    testsupport::Screenshot(d, "nota_entrada_anexos");
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(AnexosNotaEntradaTest, APayablesFileIsOpenedButNotChangedAndAProgramIsNotOpened) {
  Abre();
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.tabAnexos));
    const int boleto = Linha(d, "boleto-45101.pdf");
    ASSERT_GE(boleto, 0);
    EXPECT_EQ(d.viewAnexos->CellText(boleto, 2), "Título - 45101-1/1");
    d.viewAnexos->UserClickCell(boleto, 1);
    EXPECT_FALSE(d.B_ModificaAnexo->Enabled());
    EXPECT_FALSE(d.B_ExcluiAnexo->Enabled());
    ASSERT_EQ(abertos.size(), 1u);
    EXPECT_EQ(fs::path(abertos[0]).filename(), "boleto-45101.pdf");
    std::ifstream aberto(abertos[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aberto), {}), "%PDF-1.4 boleto");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Arquivo não pode ser aberto por segurança: setup.exe");
    d.viewAnexos->UserClickCell(Linha(d, "setup.exe"), 1);
    EXPECT_EQ(abertos.size(), 1u);
  });
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_PAGAR_ANEXOS"
                   " WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                   {{"T", titulo}})
                .AsInteger(),
            2);
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(AnexosNotaEntradaTest, ACattleSettlementsFileIsOpenedInsideThePrivateFolderButNotChanged) {
  // A cattle settlement that includes the note pays it through another title, whose file is
  // named to climb out of the folder it is opened from.
  const std::int64_t pagamento = hostdb::NextVal(db(), "ZELTA_FIN.SQ_TITULO_PAGAR");
  Exec("INSERT INTO ZELTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA,"
       " NUMERO_TITULO, VALOR, CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO, ORIGEM)"
       " VALUES (:K, 1, 'ACERTO-62101', 1250, :F, :EMI, :EMI, 'A')",
       {{"K", pagamento}, {"F", hostdb::kFornecedorEntradaDemo}, {"EMI", Hoje()}});
  Exec("INSERT INTO ZELTA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO_NOTA_FISCAL, ID_ACERTO,"
       " SEQUENCIAL_NOTA_ENTRADA) VALUES (62101, 62101, :N)",
       {{"N", nota}});
  Exec("INSERT INTO ZELTA_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO,"
       " SEQUENCIAL_TITULO_PAGAR) VALUES (62102, 62101, :T)",
       {{"T", pagamento}});
  Exec("INSERT INTO ZELTA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS,"
       " SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO, ARQUIVO)"
       " VALUES (62103, :T, 'Romaneio do acerto', '../x', :B)",
       {{"T", pagamento}, {"B", rtl::Variant(rtl::Bytes{'a', 'c', 'e', 'r', 't', 'o'})}});
  Abre();
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.tabAnexos));
    d.viewAnexos->UserClickCell(Linha(d, "boleto-45101.pdf"), 1);
    const int acerto = Linha(d, "../x");
    ASSERT_GE(acerto, 0);
    EXPECT_EQ(d.viewAnexos->CellText(acerto, 2), "Título - ACERTO-62101");
    d.viewAnexos->UserClickCell(acerto, 1);
    EXPECT_FALSE(d.B_ModificaAnexo->Enabled());
    EXPECT_FALSE(d.B_ExcluiAnexo->Enabled());
    ASSERT_EQ(abertos.size(), 2u);
    // Opened beside the payable's file, in the same private folder, under a cleaned name.
    EXPECT_EQ(fs::path(abertos[1]).parent_path(), fs::path(abertos[0]).parent_path());
    EXPECT_EQ(fs::path(abertos[1]).filename().string().find(".."), std::string::npos);
    std::ifstream aberto(abertos[1], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aberto), {}), "acerto");
  });
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_PAGAR_ANEXOS"
                   " WHERE SEQUENCIAL_TITULO_PAGAR = :T AND NOME_ARQUIVO = '../x'",
                   {{"T", pagamento}})
                .AsInteger(),
            1);
  EXPECT_EQ(dialogos.Pending(), 0);
}
