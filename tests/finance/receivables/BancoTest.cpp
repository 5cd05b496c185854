// The bank register and its barcode types, driven through the windows: identity lock by
// approved slip parameters, defaults, the electronic-payment fields, statement histories,
// financial products, cheque positions, and the barcode types with their fields and copy.
// One host database for the whole program; each test puts back what it changed.
#include <memory>
#include <string>
#include <vector>

#include "finance/receivables/RegrasBanco.h"
#include "finance/receivables/U_Banco.h"
#include "finance/receivables/U_Banco_Detalhe.h"
#include "finance/receivables/U_Banco_Detalhe_Extrato_Bancario.h"
#include "finance/receivables/U_Config_Boleto.h"
#include "finance/receivables/U_Copia_Config_Boleto.h"
#include "finance/receivables/U_Detalhe_Banco_Cheque.h"
#include "finance/receivables/U_TipoCodBar.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "hostdb/StandIns.h"
#include "platform/vcl/Simulate.h"
#include "platform/vcl/Vcl.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/HostSuite.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ScriptedResponder.h"

namespace {

using vcl::DialogKind;

class BancoRegistro : public testsupport::HostSuite {
 protected:
  static void SetUpTestSuite() {
    host_ = new testsupport::HostDatabase();
    // Bank 1 has nothing approved; 237 an approved account of its own; 341 an account that is
    // the correspondent of an approved account of bank 707.
    for (auto [banco, nome] :
         {std::pair{1, "BANCO DO BRASIL S.A."}, std::pair{237, "BANCO BRADESCO S.A."},
          std::pair{341, "ITAÚ UNIBANCO S.A."}, std::pair{707, "BANCO DAYCOVAL S.A."}})
      Exec("INSERT INTO ZELTA_FIN.BANCO (CODIGO_BANCO, NOME, HOME_PAGE) VALUES (:B, :N, :H)",
           {{"B", banco},
            {"N", std::string(nome)},
            {"H", "www.banco" + std::to_string(banco) + ".com.br"}});
    for (auto [agencia, banco] :
         {std::pair{10, 1}, std::pair{20, 237}, std::pair{30, 341}, std::pair{40, 707}})
      Exec(
          "INSERT INTO ZELTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA)"
          " VALUES (:A, :B, '0001')",
          {{"A", agencia}, {"B", banco}});
    for (auto [conta, agencia, correspondente] : {std::tuple{100, 10, 0}, std::tuple{200, 20, 0},
                                                  std::tuple{300, 30, 0}, std::tuple{400, 40, 300}})
      Exec(
          "INSERT INTO ZELTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA,"
          " NUMERO_CONTA, SEQ_CONTA_CORRESPONDENTE) VALUES (:C, :A, '12345', :X)",
          {{"C", conta},
           {"A", agencia},
           {"X", correspondente ? rtl::Variant(correspondente) : rtl::Variant()}});
    for (auto [id, conta] : {std::pair{1, 200}, std::pair{2, 400}})
      Exec(
          "INSERT INTO ZELTA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA,"
          " SEQUENCIAL_CONTA_CORRENTE) VALUES (:I, 1, :C)",
          {{"I", id}, {"C", conta}});
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_MOVIMENTO (CODIGO_ESPECIE_MOVIMENTO, DESCRICAO, TIPO)"
        " VALUES (1, 'CRÉDITOS', 'C')");
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_MOVIMENTO (CODIGO_ESPECIE_MOVIMENTO, DESCRICAO, TIPO)"
        " VALUES (2, 'DÉBITOS', 'D')");
    Exec(
        "INSERT INTO ZELTA_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO,"
        " CODIGO_ESPECIE_MOVIMENTO) VALUES (501, 'DEPÓSITO EM CONTA', 1)");
    Exec(
        "INSERT INTO ZELTA_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO,"
        " CODIGO_ESPECIE_MOVIMENTO) VALUES (601, 'TARIFA BANCÁRIA', 2)");
    Exec(
        "INSERT INTO ZELTA_FIN.PRODUTO_FINANCEIRO (ID_PRODUTO_FINANCEIRO, DESCRICAO)"
        " VALUES (1, 'DESCONTO DE DUPLICATAS')");
    Exec(
        "INSERT INTO ZELTA_FIN.PRODUTO_FINANCEIRO (ID_PRODUTO_FINANCEIRO, DESCRICAO)"
        " VALUES (2, 'COBRANÇA SIMPLES')");
  }
  static void TearDownTestSuite() {
    delete host_;
    host_ = nullptr;
  }

  BancoRegistro() {
    SetDatabase1(&db());
    vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
  }
  ~BancoRegistro() override {
    vcl::Application->OnException = nullptr;
    for (const char* t :
         {"ZELTA_FIN.CONFIG_BOLETO", "ZELTA_FIN.TIPO_CODBAR",
          "ZELTA_FIN.HISTORICO_CONCILIACAO_EXTRATO", "ZELTA_FIN.BANCO_PRODUTO_FINANCEIRO"})
      Exec(std::string("DELETE FROM ") + t);
    Exec("DELETE FROM ZELTA_FIN.BANCO WHERE CODIGO_BANCO NOT IN (1, 237, 341, 707)");
    SetDatabase1(nullptr);
  }
  static std::int64_t Contagem(const std::string& sql, hostdb::Binds b = {}) {
    return Scalar(sql, b).AsInteger();
  }
  TF_Banco* Lista() {
    janela.reset(vcl::Create<TF_Banco>(nullptr));
    janela->Show();
    return janela.get();
  }
  // Opens the bank's record window and hands it to `passo`, which leaves it.
  void AlteraBanco(int banco, const std::function<void(TF_Banco_Detalhe&)>& passo) {
    TF_Banco* lista = janela ? janela.get() : Lista();
    ASSERT_TRUE(
        lista->Q_Banco->Locate("CODIGO_BANCO", rtl::Variant(static_cast<long long>(banco))));
    dialogos.Modal("F_Banco_Detalhe",
                   [&](vcl::TForm& f) { passo(static_cast<TF_Banco_Detalhe&>(f)); });
    vcl::UserClick(lista->B_Altera);
  }
  // The clerk types over what the edit holds: entering it selects its text; in it already, she
  // selects it with Ctrl+A first.
  static void Digita(vcl::TCustomEdit* e, const std::string& texto) {
    if (e->Focused()) vcl::UserKey(e, 'A', vcl::ssCtrl);
    e->UserType(texto);
  }
  // A type of the bank with fields (nome, posição, tamanho, tipo, ordem), written directly.
  static long long Tipo(int banco, const std::string& descricao, int padrao,
                        std::initializer_list<std::tuple<const char*, int, int, int, int>> campos) {
    const long long id = Scalar("SELECT ZELTA_FIN.SQ_TIPO_CODBAR.NEXTVAL FROM DUAL").AsInteger();
    Exec(
        "INSERT INTO ZELTA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO,"
        " CODIGO_BARRA_PADRAO) VALUES (:I, :B, :D, :P)",
        {{"I", id}, {"B", banco}, {"D", descricao}, {"P", padrao}});
    for (auto [nome, posicao, tamanho, tipo, ordem] : campos)
      Exec(
          "INSERT INTO ZELTA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR,"
          " CODIGO_BANCO, ORDEM, NOME_CAMPO, DESCRICAO, POSICAO, TAMANHO, TIPO) VALUES"
          " (ZELTA_FIN.SQ_CONFIG_BOLETO.NEXTVAL, :I, :B, :O, :N, :N, :P, :T, :K)",
          {{"I", id},
           {"B", banco},
           {"O", ordem},
           {"N", std::string(nome)},
           {"P", posicao},
           {"T", tamanho},
           {"K", tipo}});
    return id;
  }
  static std::string Campos(long long tipo) {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT TIPO, ORDEM, NOME_CAMPO, POSICAO, TAMANHO FROM ZELTA_FIN.CONFIG_BOLETO"
        " WHERE ID_TIPO_CODBAR = :T ORDER BY TIPO, ORDEM");
    q.ParamByName("T")->SetAsFloat(static_cast<double>(tipo));
    q.Open();
    std::string s;
    for (; !q.Eof(); q.Next())
      s += q.FieldByName("TIPO")->AsString() + "/" + q.FieldByName("ORDEM")->AsString() + "/" +
           q.FieldByName("NOME_CAMPO")->AsString() + "/" + q.FieldByName("POSICAO")->AsString() +
           "/" + q.FieldByName("TAMANHO")->AsString() + ";";
    return s;
  }

  testsupport::ScriptedDialogs dialogos;
  std::unique_ptr<TF_Banco> janela;
  std::vector<std::string> erros;
};


TEST_F(BancoRegistro, BancoComBoletoHomologadoTemIdentidadeTravada) {
  struct TCaso {
    int banco;
    bool travado;
  } casos[] = {{1, false}, {237, true}, {341, true}, {707, true}};
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.banco);
    EXPECT_EQ(BancoComBoletoHomologado(rtl::Variant(static_cast<long long>(c.banco))), c.travado);
    AlteraBanco(c.banco, [&](TF_Banco_Detalhe& d) {
      EXPECT_EQ(d.edCodigo->ReadOnly(), c.travado);
      EXPECT_EQ(d.edNome->ReadOnly(), c.travado);
      EXPECT_EQ(d.cbCorrespondente->Enabled(), !c.travado);
      EXPECT_EQ(d.edCodigo->Color(), c.travado ? vcl::clBtnFace : vcl::clWindow);
      vcl::UserClick(d.B_Sair);
    });
  }
  EXPECT_TRUE(erros.empty());
}

TEST_F(BancoRegistro, NovoBancoComPadroesISPBERemessaInicial) {
  TF_Banco* lista = Lista();
  dialogos.Modal("F_Banco_Detalhe", [&](vcl::TForm& f) {
    auto& d = static_cast<TF_Banco_Detalhe&>(f);
    data::TDataSet& b = *lista->Q_Banco;
    EXPECT_FALSE(d.edCodigo->ReadOnly());
    EXPECT_EQ(b.FieldByName("DESCRICAO_VENCIMENTO")->AsString(), "BOM PARA ");
    EXPECT_EQ(b.FieldByName("LEIAUTE_PAGFOR")->AsString(), "CNAB 240");
    EXPECT_EQ(b.FieldByName("TIPO_NUMERACAO_BOLETO")->AsString(), "B");
    EXPECT_EQ(b.FieldByName("NUMERO_DOCUMENTO_BOLETO")->AsString(), "T");
    EXPECT_EQ(b.FieldByName("ANO_QUANTIDADE_CASAS")->AsInteger(), 4);
    EXPECT_EQ(b.FieldByName("COLUNA_ANO_CHEQUE3")->AsInteger(), 0);
    // A known code brings its name and page; an unknown one clears both.
    Digita(d.edCodigo, "237");
    vcl::UserKey(d.edCodigo, vcl::VK_TAB);
    EXPECT_EQ(b.FieldByName("NOME")->AsString(), "BANCO BRADESCO S.A.");
    Digita(d.edCodigo, "422");
    vcl::UserKey(d.edCodigo, vcl::VK_TAB);
    EXPECT_TRUE(b.FieldByName("NOME")->IsNull());
    EXPECT_TRUE(b.FieldByName("HOME_PAGE")->IsNull());
    Digita(d.edNome, "BANCO SAFRA S.A.");
    d.PageControl1->UserSelectTab(d.tsPagamento);
    EXPECT_EQ(d.cbLeiaute->Items()->Count(), 5);
    // Only digits, and no more than eight of them.
    vcl::UserTypeChars(d.edISPB, "58a1.60789xy99");
    EXPECT_EQ(d.edISPB->Text(), "58160789");
    Digita(d.edRemessaInicial, "0");
    testsupport::Screenshot(f, "banco_detalhe_pagamento");
    vcl::UserClick(d.B_Grava);
  });
  vcl::UserClick(lista->B_Novo);
  EXPECT_EQ(dialogos.Pending(), 0);
  EXPECT_EQ(Scalar("SELECT NOME || '/' || CODIGO_ISPB || '/' || NUMERO_INICIAL_REMESSA_PAGFOR"
                   " FROM ZELTA_FIN.BANCO WHERE CODIGO_BANCO = 422")
                .AsString(),
            "BANCO SAFRA S.A./58160789/1");
  // An empty or negative start is stored as 1 too.
  for (const rtl::Variant& inicio : {rtl::Variant(), rtl::Variant(-3LL)}) {
    ASSERT_TRUE(lista->Q_Banco->Locate("CODIGO_BANCO", rtl::Variant(422LL)));
    lista->Q_Banco->Edit();
    lista->Q_Banco->FieldByName("NUMERO_INICIAL_REMESSA_PAGFOR")->SetValue(inicio);
    lista->Q_Banco->Post();
    EXPECT_EQ(lista->Q_Banco->FieldByName("NUMERO_INICIAL_REMESSA_PAGFOR")->AsInteger(), 1);
    lista->Q_Banco->CancelUpdates();
  }
  EXPECT_TRUE(erros.empty());
}

TEST_F(BancoRegistro, HistoricoDoExtratoEProdutosEPosicaoDoCheque) {
  AlteraBanco(1, [&](TF_Banco_Detalhe& d) {
    d.PageControl1->UserSelectTab(d.tsExtrato);
    dialogos.Modal("F_Banco_Detalhe_Extrato_Bancario", [&](vcl::TForm& f) {
      auto& e = static_cast<TF_Banco_Detalhe_Extrato_Bancario&>(f);
      // Each refusal keeps the clerk in the field, who types over what she typed.
      Digita(e.edCredito, "601");
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                      "Histórico Bancário não é do tipo 'Crédito'.");
      vcl::UserKey(e.edCredito, vcl::VK_TAB);
      EXPECT_EQ(f.ActiveControl(), e.edCredito);
      Digita(e.edCredito, "999");
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Histórico Bancário Inexistente.");
      vcl::UserKey(e.edCredito, vcl::VK_TAB);
      EXPECT_EQ(f.ActiveControl(), e.edCredito);
      Digita(e.edCredito, "501");
      Digita(e.edDebito, "501");
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                      "Histórico Bancário não é do tipo 'Débito'.");
      vcl::UserKey(e.edDebito, vcl::VK_TAB);
      EXPECT_EQ(f.ActiveControl(), e.edDebito);
      Digita(e.edDebito, "601");
      vcl::UserKey(e.edDebito, vcl::VK_TAB);
      EXPECT_EQ(e.lbCredito->Caption(), "DEPÓSITO EM CONTA");
      EXPECT_EQ(e.lbDebito->Caption(), "TARIFA BANCÁRIA");
      // No description, no mapping.
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Campo descrição precisa ser preenchido.");
      vcl::UserClick(e.B_Grava);
      EXPECT_EQ(e.ModalResult(), vcl::mrNone);
      Digita(e.edDescricao, "dep dinheiro");
      vcl::UserClick(e.B_Grava);
    });
    vcl::UserClick(d.b_adicionaExtrato);
    EXPECT_EQ(d.Q_Extrato->RecordCount(), 1);
    // The grid's keys: Alt+Enter alters the line, Ctrl+Del asks before deleting it.
    dialogos.Modal("F_Banco_Detalhe_Extrato_Bancario",
                   [&](vcl::TForm& f) { vcl::UserClick(static_cast<TF_DetailGrid2&>(f).B_Sair); });
    vcl::UserKey(d.grdExtrato, vcl::VK_RETURN, vcl::ssAlt);
    EXPECT_EQ(dialogos.Pending(), 0);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, "Deseja excluir registro?");
    vcl::UserKey(d.grdExtrato, vcl::VK_DELETE, vcl::ssCtrl);
    EXPECT_EQ(d.Q_Extrato->RecordCount(), 1);

    d.PageControl1->UserSelectTab(d.tsProduto);
    dialogos.Modal("F_PesquisaGlobal", [&](vcl::TForm& pf) {
      auto& p = dynamic_cast<TF_PesquisaGlobal&>(pf);
      EXPECT_EQ(p.Query->RecordCount(), 2);
      ASSERT_TRUE(p.Query->Locate("Código", rtl::Variant(2LL)));
      vcl::UserClick(p.B_OK);
    });
    vcl::UserClick(d.b_adicionaProduto);
    EXPECT_EQ(d.Q_Produto->FieldByName("DESCRICAO")->AsString(), "COBRANÇA SIMPLES");

    d.PageControl1->UserSelectTab(d.tsCheque);
    dialogos.Modal("F_Detalhe_Banco_Cheque_Ano", [&](vcl::TForm& f) {
      auto& c = static_cast<TF_Detalhe_Banco_Cheque&>(f);
      EXPECT_EQ(f.Caption(), "Detalhes do Ano...");
      EXPECT_EQ(f.ActiveControl(), c.edLinha);
      c.edLinha->UserType("14");
      ASSERT_NE(c.rgAnoCasas, nullptr);
      c.rgAnoCasas->UserSelect(1);
      vcl::UserClick(c.B_Sair);
    });
    vcl::UserClick(d.b_cheque[5]);
    testsupport::Screenshot(d, "banco_detalhe_cheque");
    vcl::UserClick(d.B_Grava);
  });
  EXPECT_EQ(dialogos.Pending(), 0);
  EXPECT_EQ(Scalar("SELECT HISTORICO_CORRESPONDENTE || '/' || CODIGO_HISTORICO_BANCARIO || '/' ||"
                   " CODIGO_HISTORICO_BANCARIO_DEB || '/' || ATUALIZA_EXTRATO || '/' ||"
                   " FORMA_BUSCA_HIST_BANCARIO FROM ZELTA_FIN.HISTORICO_CONCILIACAO_EXTRATO"
                   " WHERE CODIGO_BANCO = 1")
                .AsString(),
            "DEP DINHEIRO/501/601/1/0");
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_FIN.BANCO_PRODUTO_FINANCEIRO"
                     " WHERE CODIGO_BANCO = 1 AND ID_PRODUTO_FINANCEIRO = 2"),
            1);
  EXPECT_EQ(Scalar("SELECT LINHA_ANO || '/' || ANO_QUANTIDADE_CASAS FROM ZELTA_FIN.BANCO"
                   " WHERE CODIGO_BANCO = 1")
                .AsString(),
            "14/2");
  Exec("UPDATE ZELTA_FIN.BANCO SET LINHA_ANO = NULL, ANO_QUANTIDADE_CASAS = NULL");
  EXPECT_TRUE(erros.empty());
}

TEST_F(BancoRegistro, TiposDeCodigoDeBarraPadraoUnicoOrdemECampoValido) {
  AlteraBanco(341, [&](TF_Banco_Detalhe& d) {
    d.PageControl1->UserSelectTab(d.tsTipoCodBar);
    // The first type is the default.
    dialogos.Modal("F_TipoCodBar", [&](vcl::TForm& f) {
      auto& t = static_cast<TF_TipoCodBar&>(f);
      Digita(t.edDescricao, "BOLETO FEBRABAN");
      vcl::UserClick(t.cbPadrao);
      // Two fields: the first takes order 1, the next the highest plus one.
      for (auto [campo, posicao] : {std::pair{"CODIGO_BANCO", "1"}, std::pair{"MOEDA", "4"}}) {
        dialogos.Modal("F_Config_Boleto", [&](vcl::TForm& cf) {
          auto& c = static_cast<TF_Config_Boleto&>(cf);
          Digita(c.edNomeCampo, campo);
          Digita(c.edPosicao, posicao);
          EXPECT_EQ(c.edDescricao->Text(), campo);
          Digita(c.edTamanho, "3");
          vcl::UserClick(c.B_Grava);
        });
        vcl::UserClick(t.b_adiciona);
      }
      // A name that is no column of the modality row.
      dialogos.Modal("F_Config_Boleto", [&](vcl::TForm& cf) {
        auto& c = static_cast<TF_Config_Boleto&>(cf);
        dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Nome de Campo Inválido!");
        Digita(c.edNomeCampo, "CAMPO_QUE_NAO_EXISTE");
        vcl::UserKey(c.edNomeCampo, vcl::VK_TAB);
        EXPECT_EQ(cf.ActiveControl(), c.edNomeCampo);
        // Saving it is refused the same way.
        dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Nome de Campo Inválido!");
        vcl::UserClick(c.B_Grava);
        EXPECT_EQ(cf.ModalResult(), vcl::mrNone);
        cf.SetModalResult(vcl::mrCancel);
        dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo,
                        "Dados alterados. Deseja gravar o registro?");
      });
      vcl::UserClick(t.b_adiciona);
      EXPECT_EQ(t.Q_Config->RecordCount(), 2);
      testsupport::Screenshot(f, "tipo_codbar");
      vcl::UserClick(t.B_Grava);
    });
    vcl::UserClick(d.b_adicionaTipo);
    // A second default is refused; without the box it is saved.
    dialogos.Modal("F_TipoCodBar", [&](vcl::TForm& f) {
      auto& t = static_cast<TF_TipoCodBar&>(f);
      Digita(t.edDescricao, "CONCESSIONÁRIAS");
      vcl::UserClick(t.cbPadrao);
      dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                      "Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para "
                      "este Banco.");
      vcl::UserClick(t.B_Grava);
      EXPECT_EQ(dialogos.Shown().back().caption, ".:: Informação ::.");
      vcl::UserClick(t.cbPadrao);
      vcl::UserClick(t.B_Grava);
    });
    vcl::UserClick(d.b_adicionaTipo);
    EXPECT_EQ(d.Q_TipoCodBar->RecordCount(), 2);
    testsupport::Screenshot(d, "banco_detalhe_tipos");
    vcl::UserClick(d.B_Sair);
  });
  EXPECT_EQ(dialogos.Pending(), 0);
  const long long febraban =
      Scalar("SELECT ID_TIPO_CODBAR FROM ZELTA_FIN.TIPO_CODBAR WHERE DESCRICAO = 'BOLETO FEBRABAN'")
          .AsInteger();
  EXPECT_EQ(Campos(febraban), "0/1/CODIGO_BANCO/1/3;0/2/MOEDA/4/3;");
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = 341"
                     " AND CODIGO_BARRA_PADRAO = 1"),
            1);
  // Unticking the current default is allowed.
  EXPECT_FALSE(OutroTipoCodBarPadrao(rtl::Variant(341LL), rtl::Variant(febraban)));
  // After gaps the next order is the highest barcode field's plus one; typeable-line fields
  // do not count.
  const long long gaps = Tipo(
      1, "GAPS", 0,
      {{"CARTEIRA", 1, 2, 0, 1}, {"NOSSO_NUMERO", 3, 8, 0, 5}, {"FATOR_VENCIMENTO", 6, 4, 1, 9}});
  EXPECT_EQ(ProximaOrdemCampoBoleto(rtl::Variant(gaps)), 6);
  EXPECT_EQ(ProximaOrdemCampoBoleto(rtl::Variant(999999LL)), 1);
  for (const char* valido : {"CODIGO_BARRA_BOLETO", "linha_digitavel_boleto", "FINALIDADE_TED"})
    EXPECT_TRUE(NomeCampoModalidadeValido(valido)) << valido;
  for (const char* invalido : {"", "NOME_BANCO", "TITULO_PAGAR_MODALIDADE"})
    EXPECT_FALSE(NomeCampoModalidadeValido(invalido)) << invalido;
  EXPECT_TRUE(erros.empty());
}

TEST_F(BancoRegistro, ExclusaoECopiaDeTipos) {
  const long long tipo = Tipo(237, "BOLETO BRADESCO", 1,
                              {{"CODIGO_BANCO", 1, 3, 0, 1},
                               {"NOSSO_NUMERO", 20, 11, 0, 2},
                               {"LINHA_DIGITAVEL_BOLETO", 1, 47, 1, 1}});
  AlteraBanco(237, [&](TF_Banco_Detalhe& d) {
    d.PageControl1->UserSelectTab(d.tsTipoCodBar);
    ASSERT_EQ(d.Q_TipoCodBar->RecordCount(), 1);
    // No: type and fields stay. Ctrl+Del in the grid is the same as the button.
    dialogos.Expect(DialogKind::MessageBox, vcl::mrNo,
                    "Existem registros de campos para esse tipo de CodBar.");
    vcl::UserKey(d.grdTipoCodBar, vcl::VK_DELETE, vcl::ssCtrl);
    EXPECT_EQ(dialogos.Pending(), 0);
    dialogos.Expect(DialogKind::MessageBox, vcl::mrNo,
                    "Existem registros de campos para esse tipo de CodBar.");
    vcl::UserClick(d.b_excluiTipo);
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :T",
                       {{"T", tipo}}),
              3);
    // Yes, then No to the deletion itself: still everything there.
    dialogos.Expect(DialogKind::MessageBox, vcl::mrYes, "Deseja excluir eles");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, "Deseja excluir registro?");
    vcl::UserClick(d.b_excluiTipo);
    EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :T",
                       {{"T", tipo}}),
              3);
    // A copy to the same bank: a second type, not default, with the same fields.
    dialogos.Modal("F_Copia_Config_Boleto", [&](vcl::TForm& f) {
      auto& c = static_cast<TF_Copia_Config_Boleto&>(f);
      EXPECT_EQ(c.lbBancoOrigem->Caption(), "237 - BANCO BRADESCO S.A.");
      EXPECT_EQ(c.lbTipoOrigem->Caption(), std::to_string(tipo) + " - BOLETO BRADESCO");
      Digita(c.edBancoDestino, "237");
      testsupport::Screenshot(f, "copia_config_boleto");
      vcl::UserClick(c.B_OK);
    });
    vcl::UserClick(d.b_copiaTipo);
    EXPECT_EQ(d.Q_TipoCodBar->RecordCount(), 2);
    EXPECT_EQ(d.Q_TipoCodBar->FieldByName("ID_TIPO_CODBAR")->AsInteger(), tipo);
    // An unknown destination copies nothing.
    dialogos.Modal("F_Copia_Config_Boleto", [&](vcl::TForm& f) {
      auto& c = static_cast<TF_Copia_Config_Boleto&>(f);
      Digita(c.edBancoDestino, "998");
      dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                      "Banco Destino informado (998) não encontrado !\nInforme um Banco válido!");
      vcl::UserClick(c.B_OK);
    });
    vcl::UserClick(d.b_copiaTipo);
    vcl::UserClick(d.B_Sair);
  });
  EXPECT_EQ(dialogos.Pending(), 0);
  const long long copia =
      Scalar("SELECT MAX(ID_TIPO_CODBAR) FROM ZELTA_FIN.TIPO_CODBAR").AsInteger();
  ASSERT_NE(copia, tipo);
  EXPECT_EQ(Scalar("SELECT CODIGO_BANCO || '/' || DESCRICAO || '/' || CODIGO_BARRA_PADRAO"
                   " FROM ZELTA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = :T",
                   {{"T", copia}})
                .AsString(),
            "237/BOLETO BRADESCO/0");
  EXPECT_EQ(Campos(copia), Campos(tipo));
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :T"
                     " AND CODIGO_BANCO = 237",
                     {{"T", copia}}),
            3);

  // A field key already taken half-way: the copy leaves neither type nor fields.
  const long long proximo =
      Scalar("SELECT ZELTA_FIN.SQ_CONFIG_BOLETO.NEXTVAL FROM DUAL").AsInteger();
  Exec(
      "UPDATE ZELTA_FIN.CONFIG_BOLETO SET SEQUENCIAL_CONFIG_BOLETO = :N"
      " WHERE ID_TIPO_CODBAR = :T AND NOME_CAMPO = 'LINHA_DIGITAVEL_BOLETO'",
      {{"N", proximo + 2}, {"T", copia}});
  const std::int64_t tipos = Contagem("SELECT COUNT(*) FROM ZELTA_FIN.TIPO_CODBAR");
  const std::int64_t campos = Contagem("SELECT COUNT(*) FROM ZELTA_FIN.CONFIG_BOLETO");
  EXPECT_ANY_THROW(CopiaTipoCodBar(rtl::Variant(tipo), rtl::Variant(1LL)));
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_FIN.TIPO_CODBAR"), tipos);
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_FIN.CONFIG_BOLETO"), campos);
  EXPECT_FALSE(db().InTransaction());

  // Yes to both questions: the type goes with its fields.
  AlteraBanco(237, [&](TF_Banco_Detalhe& d) {
    ASSERT_TRUE(d.Q_TipoCodBar->Locate("ID_TIPO_CODBAR", rtl::Variant(tipo)));
    dialogos.Expect(DialogKind::MessageBox, vcl::mrYes, "Deseja excluir eles");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
    vcl::UserClick(d.b_excluiTipo);
    vcl::UserClick(d.B_Sair);
  });
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = :T",
                     {{"T", tipo}}),
            0);
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :T",
                     {{"T", tipo}}),
            0);
  EXPECT_TRUE(erros.empty());
}

}  // namespace
