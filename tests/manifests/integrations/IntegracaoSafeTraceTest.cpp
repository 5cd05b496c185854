// Traceability of a manifest's orders through the stand-in of the service's library: the
// message forms against golden files, who takes part and who is sent, the sending state, the
// failure notice and the missing settings or library.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "manifests/integrations/U_IntegracaoSafeTrace.h"
#include "manifests/detail/U_Romaneio_Detalhe.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/Utf.h"
#include "platform/vcl/Simulate.h"
#include "tests/manifests/Cenario.h"

namespace {

namespace fs = std::filesystem;
using namespace vcl;

std::string Gabarito(const std::string& nome, const std::string& atual) {
  const char* raiz = std::getenv("ZELTA_SOURCE_DIR");
  if (!raiz) return "ZELTA_SOURCE_DIR not set";
  fs::path caminho = fs::path(raiz) / "tests/manifests/golden" / nome;
  if (std::getenv("ZELTA_UPDATE_GOLDEN")) std::ofstream(caminho, std::ios::binary) << atual;
  std::ifstream in(caminho, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Manifest 30: order 1 of client 100 (takes part), order 2 of client 101 (inactive, same head
// office as 100: built, not sent) and order 3 of client 102 (another firm: left out).
class IntegracaoSafeTraceTest : public RomaneioTest {
 protected:
  // `mestre`: a second database behind the MASTER link (a slaughtering unit's).
  explicit IntegracaoSafeTraceTest(bool mestre = false)
      : RomaneioTest(testsupport::HostDatabase::Options{.master = mestre}) {
    pasta_ = fs::temp_directory_path() /
             ("zelta_safetrace_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
    ::setenv("ZELTA_SAFETRACE_DIR", pasta_.c_str(), 1);
    ::setenv("ZELTA_USER_ROLE_PASSWORD", "papel-de-teste", 1);
    db().StoredCode().Register("DBMS_SESSION.SET_ROLE", [this](data::StoredCall& c) {
      papel_ = c.Arg(0).AsString();
      return rtl::Variant();
    });
    DefineBibliotecaSafeTrace("libzelta_teste_safetrace.so");

    Exec("UPDATE ZELTA_FIS.EMPRESA SET SIF = '1234'");
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET INTEGRA_SAFE_TRACE = 1,"
         " URL_SAFE_TRACE = 'https://safetrace.exemplo/api', USUARIO_SAFE_TRACE = ' frigo ',"
         " SENHA_SAFE_TRACE = ' s3nha ', DESTINATARIO_SAFE_TRACE = 'rastreio@frigorifico.com.br'");
    Romaneio({.chave = 30});
    Cliente(100, "Mercado Central");
    Cliente(101, "Mercado Central Filial");
    Cliente(102, "Padaria Sol");
    Exec("UPDATE ZELTA_FIN.CLIENTE SET CGC = '11111111000191', ATIVO_SAFE_TRACE = 1"
         " WHERE CODIGO_CLIENTE = 100");
    Exec("UPDATE ZELTA_FIN.CLIENTE SET CGC = '11111111000272', CGC_MATRIZ = '11111111000191',"
         " ATIVO_SAFE_TRACE = 0 WHERE CODIGO_CLIENTE = 101");
    Exec("UPDATE ZELTA_FIN.CLIENTE SET CGC = '22222222000100' WHERE CODIGO_CLIENTE = 102");
    Produto(1);
    Produto(2);
    Exec("UPDATE ZELTA_VEN.PRODUTO SET DESCRICAO = 'CONTRAFILE BOVINO RESFRIADO EMBALADO',"
         " CODIGO_BARRA = '7890000000017' WHERE SEQUENCIAL_PRODUTO = 1");
    Exec("UPDATE ZELTA_VEN.PRODUTO SET CODIGO_BARRA = '00000000000000' WHERE"
         " SEQUENCIAL_PRODUTO = 2");
    Exec("INSERT INTO ZELTA_VEN.PRODUTO_EAN (ID_PRODUTO_EAN, CODIGO_PRODUTO, CODIGO_EMPRESA,"
         " PADRAO, CODIGO_EAN) VALUES (1, '1', 1, '13', '7891234567895')");
    Abate();
    for (int p : {1, 2, 3}) {
      Pedido({.chave = p, .cliente = 99 + p, .romaneio = 30, .ordem = p});
      Caixa(p, p == 1 ? 1 : 2, 80 + p, p == 1 ? 1234.5 : 18.25);
      Exec("INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
           " SITUACAO, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO) VALUES (:N, 1, :NF, 'I', :P, 30)",
           {{"N", p}, {"NF", 1500 + p}, {"P", p}});
    }
    Exec("UPDATE ZELTA_PCP.LOTE_ENTRADA SET ID_ITEM_TABELA_PCP = 500 WHERE ID_LOTE = 81");
  }
  ~IntegracaoSafeTraceTest() override {
    ::unsetenv("ZELTA_SAFETRACE_DIR");
    ::unsetenv("ZELTA_USER_ROLE_PASSWORD");
    fs::remove_all(pasta_);
  }

  // Order 1's box comes from deboning table 50: a fore quarter of animal 3 deboned there, and
  // raw material of the earlier deboning table 40, where a hind quarter of animal 4 was deboned.
  void Abate() {
    Exec("UPDATE ZELTA_FIS.EMPRESA SET CNPJ = '12345678000190', UF = 'RS', CIDADE = 'Lajeado'");
    Exec("INSERT INTO ZELTA.CIDADE (ID_CIDADE, NOME, UF, CODIGO_IBGE, LATITUDE, LONGITUDE)"
         " VALUES (2, 'Estrela', 'RS', '4307807', '-29.50', '-51.96')");
    Exec("INSERT INTO ZELTA.CEP (CEP, ID_CIDADE) VALUES ('95880000', 2)");
    Exec("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ) VALUES (800,"
         " 'José Pecuarista', '123.456.789-09')");
    Exec("INSERT INTO ZELTA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, CEP, NIRF, CAR,"
         " ID_ENTIDADE) VALUES (80, 'Fazenda Boa Vista', '95880000', '1234567-8',"
         " 'RS-4300000-ABCD', 800)");
    Exec("INSERT INTO ZELTA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA,"
         " ID_PROPRIEDADE_RURAL) VALUES (70, 1, 80)");
    Exec("INSERT INTO ZELTA_PEC.NOTA_PRODUTOR (ID_NOTA_PRODUTOR, ID_ORDEM_COMPRA_GADO,"
         " NUMERO_NOTA) VALUES (1, 70, 4420)");
    Exec("INSERT INTO ZELTA_PEC.NOTA_PRODUTOR (ID_NOTA_PRODUTOR, ID_ORDEM_COMPRA_GADO,"
         " NUMERO_NOTA) VALUES (2, 70, 4410)");
    Exec("INSERT INTO ZELTA_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO, TIPO_PROTEINA) VALUES"
         " (1, 'BOVINOS', 'BOVINO')");
    Exec("INSERT INTO ZELTA_PEC.RECEPCAO_GADO (ID_RECEPCAO_GADO, ID_ORDEM_COMPRA_GADO,"
         " ID_ESPECIE_GADO, NUMERO_GTA) VALUES (60, 70, 1, '123456')");
    Exec("INSERT INTO ZELTA_PEC.RECEPCAO_GADO (ID_RECEPCAO_GADO, ID_ORDEM_COMPRA_GADO,"
         " ID_ESPECIE_GADO, NUMERO_GTA) VALUES (61, 70, 1, '123999')");
    Exec("INSERT INTO ZELTA_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA, SEQUENCIA) VALUES (9, :D, 12)",
         {{"D", cenario::kHoje - 5 + 6.5 / 24}});
    Exec("INSERT INTO ZELTA_PEC.ACABAMENTO_CARCACA (ID_ACABAMENTO_CARCACA, DESCRICAO) VALUES (1,"
         " 'MEDIANA')");
    for (auto [id, seq, sexo] : {std::tuple{1, 3, "M"}, std::tuple{2, 4, "F"}})
      Exec("INSERT INTO ZELTA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, ID_LOTE_ABATE,"
           " CODIGO_EMPRESA, SEQUENCIA_ABATE, SEXO, QTDE_DENTES, ID_ACABAMENTO_CARCACA,"
           " PESO_BANDA1, PESO_BANDA2, ID_RECEPCAO_GADO) VALUES (:I, 9, 1, :S, :X, 4, 1,"
           " 132.4, 1130.1, 60)",
           {{"I", id}, {"S", seq}, {"X", sexo}});
    Exec("INSERT INTO ZELTA_PCP.FAMILIA (ID_FAMILIA, DESCRICAO) VALUES (1, 'DIANTEIRO')");
    Exec("INSERT INTO ZELTA_PCP.FAMILIA (ID_FAMILIA, DESCRICAO) VALUES (2, 'TRASEIRO')");
    Exec("INSERT INTO ZELTA_PCP.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO,"
         " SEQUENCIAL_PRODUTO, DATA) VALUES (700, 1, 1, :D)", {{"D", cenario::kHoje - 3}});
    Exec("INSERT INTO ZELTA_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA) VALUES (50, 1)");
    Exec("INSERT INTO ZELTA_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA) VALUES (40, 1)");
    Exec("INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP,"
         " SEQUENCIAL_PRODUTO, CODIGO_SIF) VALUES (500, 50, 1, '4321')");
    Exec("INSERT INTO ZELTA_PCP.QUARTO (ID_QUARTO, ID_TABELA_PCP, ID_FAMILIA, ID_REGISTRO_ABATE,"
         " BANDA, ID_PESAGEM_DESOSSA) VALUES (1, 50, 1, 1, 1, 700)");
    Exec("INSERT INTO ZELTA_PCP.QUARTO (ID_QUARTO, ID_TABELA_PCP, ID_TABELA_PCP_ORIGEM) VALUES"
         " (2, 50, 40)");
    Exec("INSERT INTO ZELTA_PCP.QUARTO (ID_QUARTO, ID_TABELA_PCP, ID_FAMILIA, ID_REGISTRO_ABATE,"
         " BANDA, ID_PESAGEM_DESOSSA) VALUES (3, 40, 2, 2, 2, 700)");
  }

  void Caixa(int pedido, int produto, int lote, double peso) {
    Exec("INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
         " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO) VALUES (:I, :P, :PR, 1, 10)",
         {{"I", pedido * 10}, {"P", pedido}, {"PR", produto}});
    Exec("INSERT INTO ZELTA_PCP.LOTE_ENTRADA (ID_LOTE, PESO, NUMERO_CAIXA, DATA_PRODUCAO,"
         " DATA_ABATE, CODIGO_SIF, ID_PALLET_EXPEDICAO) VALUES (:L, :PE,"
         " '0001234567890123456', :DP, :DA, '4321', 77)",
         {{"L", lote}, {"PE", peso}, {"DP", cenario::kHoje - 2 + 8.25 / 24},
          {"DA", cenario::kHoje - 5}});
    Exec("INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
         " SEQUENCIAL_PRODUTO, ID_LOTE, PESO) VALUES (:L, :I, :PR, :L, :PE)",
         {{"L", lote}, {"I", pedido * 10}, {"PR", produto}, {"PE", peso}});
  }
  void Respostas(const std::string& linhas) {
    std::ofstream(pasta_ / "respostas", std::ios::binary) << linhas;
  }
  std::vector<std::string> Chamadas() {
    std::vector<std::string> r;
    std::ifstream in(pasta_ / "chamadas", std::ios::binary);
    for (std::string l; std::getline(in, l);) r.push_back(rtl::Cp1252ToUtf8(l));
    return r;
  }
  std::string Situacao() {
    return Texto("SELECT SITUACAO FROM ZELTA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = 30");
  }
  std::string Forma(int pedido) {
    return Texto("SELECT XML_REMESSA FROM ZELTA_VEN.SAFETRACE_PEDIDO WHERE SEQUENCIAL_PEDIDO ="
                 " :P", {{"P", pedido}});
  }
  // The text the sending raised, empty when it went through.
  std::string Envia(int regera) {
    std::string xml;
    try {
      EnviaSafeTraceRomaneio(xml, regera, 30, 1);
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }

  fs::path pasta_;
  std::string papel_;  // the role command of the own connection
};

TEST_F(IntegracaoSafeTraceTest, TheSingleAndListFormsOfAnOrderMatchTheGoldenFiles) {
  safetrace::romaneio r = GeraDadosSafeTracePedido(1, 30);
  ASSERT_EQ(r.pedidos.size(), 1u);
  std::string lista = MontaXMLSafeTrace(r);
  std::string unica = MontaXMLSafeTrace(r.pedidos[0]);
  EXPECT_EQ(lista, Gabarito("safetrace_lista.xml", lista));
  EXPECT_EQ(unica, Gabarito("safetrace_pedido.xml", unica));
  EXPECT_NE(unica.find("<pesoLiquidoProduto>1,234.500</pesoLiquidoProduto>"), std::string::npos);
  EXPECT_NE(unica.find("<codigoProduto>7891234567895</codigoProduto>"), std::string::npos);
  EXPECT_NE(unica.find("<loteDesossa><inter>2026-03-11 UTC</inter></loteDesossa>"),
            std::string::npos);
  // The animal deboned here and the one behind the earlier deboning's raw material.
  ASSERT_EQ(r.pedidos[0].entradas.size(), 2u);
  EXPECT_EQ(r.pedidos[0].entradas[0].numeroPedido, "40");
  EXPECT_EQ(r.pedidos[0].entradas[0].pesoCarcacaQuente, "1,130.100");
  EXPECT_EQ(r.pedidos[0].entradas[1].numeroPedido, "50");
  EXPECT_EQ(r.pedidos[0].entradas[1].cnpjPropriedade, 12345678909);
  EXPECT_EQ(r.pedidos[0].tipoProteina, "BOVINO");
  // All the orders that take part: the inactive branch's one too, the other firm's not.
  EXPECT_EQ(GeraDadosSafeTracePedido(0, 30).pedidos.size(), 2u);
  // A product code of zeros is the number 0.
  EXPECT_NE(MontaXMLSafeTrace(GeraDadosSafeTracePedido(2, 30)).find("<codigoProduto>0<"),
            std::string::npos);
}

// A plant that only debones (no slaughter record of its own): a box's slaughter date and SIF
// come from the production order of its deboning, or from the reception item it came in, the
// box's own date first.
TEST_F(IntegracaoSafeTraceTest, APlantThatOnlyDebonesTakesTheBoxsSlaughterFromItsSources) {
  Exec("DELETE FROM ZELTA_PEC.REGISTRO_ABATE");
  Exec(
      "INSERT INTO ZELTA_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP,"
      " SEQUENCIAL_PRODUTO, DATA_ABATE, CODIGO_SIF) VALUES (5, 50, 1, :D, '5555')",
      {{"D", cenario::kHoje - 8}});
  Exec("UPDATE ZELTA_PCP.ITEM_TABELA_PCP SET ID_ORDEM_PRODUCAO = 5 WHERE ID_ITEM_TABELA_PCP = 500");
  Exec(
      "INSERT INTO ZELTA_PCP.ITEM_RECEPCAO (ID_ITEM_RECEPCAO, DATA_ABATE, CODIGO_SIF)"
      " VALUES (9, :D, '6666')",
      {{"D", cenario::kHoje - 9}});
  struct Caso {
    const char* nome;
    bool dataPropria;
    rtl::Variant recepcao;
    const char* inter;  // of the box
    const char* sif;
  } const casos[] = {
      {"ordem de produção", false, {}, "2026-03-08 UTC", "5555"},
      {"data da caixa", true, {}, "2026-03-11 UTC", "5555"},
      {"item de recepção", false, rtl::Variant(9), "2026-03-07 UTC", "6666"},
      {"data da caixa recebida", true, rtl::Variant(9), "2026-03-11 UTC", "6666"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec(
        "UPDATE ZELTA_PCP.LOTE_ENTRADA SET DATA_ABATE = :D, ID_ITEM_RECEPCAO = :R"
        " WHERE ID_LOTE = 81",
        {{"D", c.dataPropria ? rtl::Variant(rtl::TDateTime(cenario::kHoje - 5)) : rtl::Variant()},
         {"R", c.recepcao}});
    safetrace::romaneio r = GeraDadosSafeTracePedido(1, 30);
    ASSERT_EQ(r.pedidos.size(), 1u);
    ASSERT_EQ(r.pedidos[0].caixas.size(), 1u);
    EXPECT_EQ(r.pedidos[0].caixas[0].loteDesossa.inter, c.inter);
    EXPECT_EQ(r.pedidos[0].caixas[0].sifFrigorifico, c.sif);
    EXPECT_TRUE(r.pedidos[0].entradas.empty());
  }
}

TEST_F(IntegracaoSafeTraceTest, SendingStoresEveryFormAndSendsOnlyTheActiveClientsOrders) {
  Respostas("Recebido com sucesso\n");
  EXPECT_EQ(Envia(1), "");
  auto chamadas = Chamadas();
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0], "https://safetrace.exemplo/api|" + Forma(1) + "|frigo|s3nha");
  EXPECT_NE(Forma(2), "<null>");
  EXPECT_EQ(Situacao(), "E");
  EXPECT_EQ(Texto("SELECT USUARIO_ENVIO FROM ZELTA_VEN.SAFETRACE"), "MSILVA");
  // The manifest's row holds the list form of the last order generated.
  EXPECT_EQ(Texto("SELECT XML_REMESSA FROM ZELTA_VEN.SAFETRACE"),
            MontaXMLSafeTrace(GeraDadosSafeTracePedido(2, 30)));
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.NOTIFICACAO").AsInteger(), 0);
  // The stored forms were read through a connection of its own, under the module's role.
  EXPECT_EQ(papel_, "ZELTA_USER IDENTIFIED BY \"papel-de-teste\"");
}

TEST_F(IntegracaoSafeTraceTest, WithoutRegeneratingAnOrderWithoutItsStoredFormIsStoredAndSent) {
  Respostas("ok\n");
  EXPECT_EQ(Envia(0), "");
  EXPECT_EQ(Chamadas().size(), 1u);
  EXPECT_NE(Forma(1), "<null>");
  EXPECT_EQ(Situacao(), "E");
}

TEST_F(IntegracaoSafeTraceTest, AFailingReplyMarksPendingQueuesANoticeAndNamesTheOrder) {
  Respostas("Erro: falha na estrutura do XML\n");
  EXPECT_EQ(Envia(1),
            "Falha no envio do XML. Erro: Erro: falha na estrutura do XML Pedido: 1");
  EXPECT_EQ(Situacao(), "P");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.NOTIFICACAO").AsInteger(), 1);
  EXPECT_EQ(Texto("SELECT DESTINATARIO || '|' || ASSUNTO || '|' || MENSAGEM || '|' || TABELA ||"
                  " '|' || ENVIADO FROM ZELTA.NOTIFICACAO"),
            "rastreio@frigorifico.com.br|Falha envio/estrutura Integração Safe Trace|Falha ao"
            " enviar o XML de Integração Safe Trace para o romanenio 30.Erro: falha na estrutura"
            " do XML|ZELTA_VEN.SAFETRACE|0");
  EXPECT_EQ(Texto("SELECT CHAVE FROM ZELTA.NOTIFICACAO"),
            Texto("SELECT ID_SAFETRACE FROM ZELTA_VEN.SAFETRACE"));
  // Nothing of the password reaches the notice.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.NOTIFICACAO WHERE MENSAGEM LIKE '%s3nha%'")
                .AsInteger(),
            0);
}

TEST_F(IntegracaoSafeTraceTest, AMissingLibraryOrProductCodeFailsTheSending) {
  DefineBibliotecaSafeTrace("DLLSafeTrace.so");
  EXPECT_EQ(Envia(1),
            "Falha no envio do XML. Erro: DLLSafeTrace não localizada na raiz da aplicação! Por"
            " favor verifique.");
  EXPECT_EQ(Situacao(), "P");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.NOTIFICACAO").AsInteger(), 1);

  Exec("DELETE FROM ZELTA_VEN.PRODUTO_EAN");
  Exec("UPDATE ZELTA_VEN.PRODUTO SET CODIGO_BARRA = 'SEM CODIGO' WHERE SEQUENCIAL_PRODUTO = 1");
  try {
    GeraDadosSafeTracePedido(1, 30);
    ADD_FAILURE() << "no error";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Erro na geração dos dados de Integração Safe Trace: ", 0),
              0u)
        << e.what();
  }
}

TEST_F(IntegracaoSafeTraceTest, MissingSettingsAreNamedBeforeAnythingIsBuilt) {
  struct Caso {
    const char* coluna;
    const char* mensagem;
  };
  for (Caso c : {Caso{"URL_SAFE_TRACE", "URL do webservice não está parametrizado!"},
                 Caso{"USUARIO_SAFE_TRACE", "O Usuário do webservice não está parametrizado!"},
                 Caso{"SENHA_SAFE_TRACE", "A Senha do webservice não está parametrizado!"},
                 Caso{"DESTINATARIO_SAFE_TRACE",
                      "O email do destinatário de Notificação em caso de falha de envio/estrutura"
                      " não está parametrizado!"}}) {
    SCOPED_TRACE(c.coluna);
    Exec(std::string("UPDATE ZELTA_VEN.PARAMETROS SET ") + c.coluna + " = NULL");
    EXPECT_EQ(Envia(1), c.mensagem);
    Exec(std::string("UPDATE ZELTA_VEN.PARAMETROS SET ") + c.coluna + " = 'x'");
  }
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET INTEGRA_SAFE_TRACE = 0");
  EXPECT_EQ(Envia(1), "");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.SAFETRACE").AsInteger(), 0);
  EXPECT_TRUE(Chamadas().empty());
}

TEST_F(IntegracaoSafeTraceTest, ExportWritesEachSentOrdersStoredForm) {
  GravaXMLSafeTrace(GeraDadosSafeTracePedido(0, 30), 30);
  std::string lista;
  ExportaXMLSafeTrace((pasta_ / "rastreio.xml").string(), "", lista, 30);
  EXPECT_EQ(lista, (pasta_ / "rastreio_PED1.xml").string() + "\r\n");
  std::ifstream in(pasta_ / "rastreio_PED1.xml", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str(), Forma(1) + "\r\n");
}

// ------------------------------------------------------------------ the detail's tab

// The clerk's side: the "Safe Trace" tab of manifest 30's detail, opened from the list.
class AbaSafeTraceTest : public IntegracaoSafeTraceTest {
 protected:
  AbaSafeTraceTest() {
    Exec("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (501,"
         " 'Transportes Serra Ltda', 1)");
    Exec("INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC,"
         " ID_ENTIDADE) VALUES (5, 'Transportes Serra Ltda', '99888777000166', 501)");
    Exec("UPDATE ZELTA_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = 5");
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET CAMINHO_EXPORTACAO_XML = :P", {{"P", pasta_.string()}});
  }

  // Opens manifest 30 from the list, selects the tab when it shows and hands the detail on.
  void Abre(const std::function<void(TF_Romaneio_Detalhe&)>& passo) {
    if (janela_) janela_->Free();
    janela_ = nullptr;
    TF_Romaneio* f = AbreLista();
    ASSERT_TRUE(f->Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", 30));
    dialogos.Modal("F_Romaneio_Detalhe", [&](TForm& d) {
      auto& detalhe = dynamic_cast<TF_Romaneio_Detalhe&>(d);
      if (detalhe.tsSafeTrace->TabVisible())
        detalhe.PageControl1->UserSelectTab(detalhe.tsSafeTrace);
      passo(detalhe);
      if (d.ModalResult() == mrNone) d.SetModalResult(mrCancel);
    });
    UserClick(f->B_Altera);
  }
  // The log's lines, each with "+" for green, "-" for red and " " for black. The progress
  // timer's rows of dots depend on how long the work took on this machine: left out.
  static std::vector<std::string> Log(TRichEdit* log) {
    std::vector<std::string> r;
    std::istringstream in(log->Text());
    int i = 0;
    for (std::string l; std::getline(in, l); ++i) {
      TColor c = log->LineAttributes(i).Color;
      if (c == clBlack && !l.empty() && l.find_first_not_of('.') == std::string::npos) continue;
      r.push_back((c == clGreen ? "+" : c == clRed ? "-" : " ") + l);
    }
    return r;
  }
};

TEST_F(AbaSafeTraceTest, TheTabShowsWhenSomeOrdersHeadOfficeIsActiveInTheService) {
  struct Caso {
    const char* nome;
    const char* sql;
    bool visivel;
  };
  for (Caso c : {Caso{"matriz ativa", nullptr, true},
                 Caso{"nenhum cliente ativo",
                      "UPDATE ZELTA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 0", false},
                 Caso{"empresa sem rastreabilidade",
                      "UPDATE ZELTA_VEN.PARAMETROS SET INTEGRA_SAFE_TRACE = 0", false}}) {
    SCOPED_TRACE(c.nome);
    if (c.sql) Exec(c.sql);
    Abre([&](TF_Romaneio_Detalhe& d) {
      EXPECT_EQ(d.tsSafeTrace->TabVisible(), c.visivel);
      if (!c.visivel) return;
      // No row yet: a pending placeholder without dates.
      EXPECT_EQ(d.DBT_SituacaoSafeTrace->Caption(), "Pendente");
      EXPECT_EQ(d.DBT_DataGeracaoSafeTrace->Caption(), "");
      EXPECT_EQ(d.DBT_UsuarioEnvioSafeTrace->Caption(), "");
    });
  }
}

TEST_F(AbaSafeTraceTest, RegeneratingWritesALinePerOrderAndGoesOnAfterOneFails) {
  // Three orders take part; order 2's product has no usable code.
  Exec("UPDATE ZELTA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 1 WHERE CODIGO_CLIENTE = 102");
  Produto(3);
  Exec("UPDATE ZELTA_VEN.PRODUTO SET CODIGO_BARRA = 'SEM CODIGO' WHERE SEQUENCIAL_PRODUTO = 3");
  Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 3 WHERE SEQUENCIAL_PEDIDO = 2");
  Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO_LOTE SET SEQUENCIAL_PRODUTO = 3 WHERE ID_LOTE = 82");
  Abre([&](TF_Romaneio_Detalhe& d) {
    dialogos.Expect(DialogKind::MessageDlg, mrNo,
                    "Confirma a geração do XML Integração SafeTrace?");
    UserClick(d.btnRegrarXMLSafeTrace);
    EXPECT_EQ(d.RE_LogSafeTrace->Text(), "");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.SAFETRACE_PEDIDO").AsInteger(), 0);

    dialogos.Expect(DialogKind::MessageDlg, mrYes,
                    "Confirma a geração do XML Integração SafeTrace?");
    UserClick(d.btnRegrarXMLSafeTrace);
    auto log = Log(d.RE_LogSafeTrace);
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], " Iniciando a geração do XML de Integração SafeTrace...");
    EXPECT_EQ(log[1], "+Pedido: 1 XML de Integração SafeTrace gerado com sucesso!");
    EXPECT_EQ(log[2].rfind("-Erro na geração dos dados de Integração Safe Trace: ", 0), 0u)
        << log[2];
    EXPECT_EQ(log[3], "+Pedido: 3 XML de Integração SafeTrace gerado com sucesso!");
    EXPECT_NE(Forma(1), "<null>");
    EXPECT_EQ(Forma(2), "<null>");
    EXPECT_NE(Forma(3), "<null>");
    // The situation is read again: the generation's date and user show, and a message only
    // generated is still to be sent.
    EXPECT_EQ(d.DBT_UsuarioGeracaoSafeTrace->Caption(),
              Texto("SELECT USUARIO_GERACAO FROM ZELTA_VEN.SAFETRACE"));
    EXPECT_NE(d.DBT_DataGeracaoSafeTrace->Caption(), "");
    EXPECT_EQ(d.DBT_SituacaoSafeTrace->Caption(), "Pendente");
    EXPECT_EQ(d.DBT_UsuarioEnvioSafeTrace->Caption(), "");
  });
  EXPECT_EQ(Situacao(), "P");
  EXPECT_TRUE(Chamadas().empty());
}

TEST_F(AbaSafeTraceTest, SendingWithoutAStoredFormAsksToRegenerateFirst) {
  Respostas("Recebido com sucesso\n");
  Abre([&](TF_Romaneio_Detalhe& d) {
    dialogos.Expect(DialogKind::MessageDlg, mrNo, "Deseja transmitir o xml gerado?");
    UserClick(d.btnEnviarXMLSafeTrace);
    EXPECT_EQ(d.RE_LogSafeTrace->Text(), "");

    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja transmitir o xml gerado?");
    dialogos.Expect(DialogKind::MessageDlg, mrNo,
                    "Não foi localizado o arquivo XML, deseja regerar?");
    UserClick(d.btnEnviarXMLSafeTrace);
    EXPECT_EQ(Log(d.RE_LogSafeTrace),
              std::vector<std::string>{" Iniciando o envio do XML de Integração SafeTrace..."});
    EXPECT_TRUE(Chamadas().empty());

    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja transmitir o xml gerado?");
    dialogos.Expect(DialogKind::MessageDlg, mrYes,
                    "Não foi localizado o arquivo XML, deseja regerar?");
    UserClick(d.btnEnviarXMLSafeTrace);
    EXPECT_EQ(Log(d.RE_LogSafeTrace),
              (std::vector<std::string>{" Iniciando o envio do XML de Integração SafeTrace...",
                                        "+XML de Integração SafeTrace enviado com sucesso!"}));
    EXPECT_EQ(d.DBT_SituacaoSafeTrace->Caption(), "Enviado");
    EXPECT_EQ(d.DBT_UsuarioEnvioSafeTrace->Caption(), "MSILVA");
    Fotografa(d, "romaneio_detalhe_aba_safetrace");
  });
  ASSERT_EQ(Chamadas().size(), 1u);
  EXPECT_EQ(Situacao(), "E");
}

TEST_F(AbaSafeTraceTest, AFailedSendingIsARedLineAndTheClerkMayMarkItSentByHand) {
  GravaXMLSafeTrace(GeraDadosSafeTracePedido(0, 30), 30);
  Respostas("falha: pedido recusado\n");
  Abre([&](TF_Romaneio_Detalhe& d) {
    // A stored form is sent as it stands, without asking to rebuild it.
    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja transmitir o xml gerado?");
    UserClick(d.btnEnviarXMLSafeTrace);
    EXPECT_EQ(Log(d.RE_LogSafeTrace),
              (std::vector<std::string>{
                  " Iniciando o envio do XML de Integração SafeTrace...",
                  "-Falha no envio do XML. Erro: falha: pedido recusado Pedido: 1"}));
    EXPECT_EQ(d.DBT_SituacaoSafeTrace->Caption(), "Pendente");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.NOTIFICACAO").AsInteger(), 1);

    dialogos.Expect(DialogKind::MessageDlg, mrNo, "Confirma?");
    UserClick(d.btnMarcarEnviadoSafeTrace);
    EXPECT_EQ(Situacao(), "P");
    dialogos.Expect(DialogKind::MessageDlg, mrYes,
                    "Atenção! Com esta operação a situação da integração será alterada para"
                    " Enviado. Confirma?");
    UserClick(d.btnMarcarEnviadoSafeTrace);
    EXPECT_EQ(d.DBT_SituacaoSafeTrace->Caption(), "Enviado");
    EXPECT_EQ(d.DBT_UsuarioEnvioSafeTrace->Caption(), "MSILVA");
  });
  EXPECT_EQ(Situacao(), "E");
  EXPECT_EQ(Chamadas().size(), 1u);
}

// Nothing generated yet: marking it sent says so and writes nothing.
TEST_F(AbaSafeTraceTest, MarkingAsSentBeforeAnyGenerationIsRefusedWithAMessage) {
  Abre([&](TF_Romaneio_Detalhe& d) {
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Atenção! O XML de Integração Safe Trace ainda não foi gerado! ");
    UserClick(d.btnMarcarEnviadoSafeTrace);
    EXPECT_EQ(d.DBT_SituacaoSafeTrace->Caption(), "Pendente");
  });
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.SAFETRACE").AsInteger(), 0);
}

TEST_F(AbaSafeTraceTest, ExportingWritesOneFilePerStoredOrderOrWarnsWhenNoneIs) {
  const fs::path arquivo = pasta_ / "rastreio.xml";
  Abre([&](TF_Romaneio_Detalhe& d) {
    dialogos.AnswerText(arquivo.string());
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Atenção! O XML de Integração Safe Trace ainda não foi gerado! ");
    UserClick(d.btnExportarXMLSafeTrace);
    EXPECT_EQ(dialogos.Shown()[dialogos.Shown().size() - 2].value, "XMLIntegracaoSafeTrace_ROM30");
    EXPECT_EQ(dialogos.Shown()[dialogos.Shown().size() - 2].initialDir, pasta_.string());
    EXPECT_EQ(Log(d.RE_LogSafeTrace),
              std::vector<std::string>{" Iniciando a geração XML de Integração Safe Trace..."});
    EXPECT_FALSE(d.TimerProgresso->Enabled());

    GravaXMLSafeTrace(GeraDadosSafeTracePedido(0, 30), 30);
    dialogos.AnswerText(arquivo.string());
    UserClick(d.btnExportarXMLSafeTrace);
    EXPECT_EQ(Log(d.RE_LogSafeTrace),
              (std::vector<std::string>{
                  " Iniciando a geração XML de Integração Safe Trace...",
                  "+Arquivo XML de Integração Safe Trace gerado com sucesso! ",
                  "+" + (pasta_ / "rastreio_PED1.xml").string()}));
    EXPECT_EQ(Forma(1) + "\r\n", [&] {
      std::ifstream in(pasta_ / "rastreio_PED1.xml", std::ios::binary);
      std::stringstream s;
      s << in.rdbuf();
      return s.str();
    }());
    // Order 2's client is not active itself: its form is not exported.
    EXPECT_FALSE(fs::exists(pasta_ / "rastreio_PED2.xml"));

    dialogos.Answer(mrCancel);
    UserClick(d.btnExportarXMLSafeTrace);
    EXPECT_EQ(Log(d.RE_LogSafeTrace).size(), 3u);
  });
}

// Order 1's boxes were received from unit 2, whose slaughter lives in its own database (behind
// the link the unit's row names): a quarter deboned here from its animal 7 is read through the
// link, next to the animals slaughtered here; without the unit's link it is not found.
class SafeTraceUnidadeTest : public IntegracaoSafeTraceTest {
 protected:
  SafeTraceUnidadeTest() : IntegracaoSafeTraceTest(true) {
    Exec(
        "INSERT INTO ZELTA_FIS.EMPRESA@MASTER (CODIGO_EMPRESA, RAZAO_SOCIAL, CNPJ, UF, CIDADE,"
        " SIF) VALUES (2, 'Abatedouro Serra Ltda', '33444555000181', 'RS', 'Caxias do Sul',"
        " '2468')");
    Exec(
        "INSERT INTO ZELTA_PEC.ESPECIE_GADO@MASTER (ID_ESPECIE_GADO, DESCRICAO, TIPO_PROTEINA)"
        " VALUES (1, 'BUBALINOS', 'BUBALINO')");
    Exec(
        "INSERT INTO ZELTA_VEN.ENTIDADE@MASTER (ID_ENTIDADE, NOME, CPF_CNPJ) VALUES (880,"
        " 'Ana Criadora', '52998224725')");
    Exec(
        "INSERT INTO ZELTA_COOP.PROPRIEDADE_RURAL@MASTER (ID_PROPRIEDADE_RURAL, NOME,"
        " ID_ENTIDADE) VALUES (88, 'Estância Serra', 880)");
    Exec(
        "INSERT INTO ZELTA_PEC.ORDEM_COMPRA_GADO@MASTER (ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA,"
        " ID_PROPRIEDADE_RURAL) VALUES (78, 2, 88)");
    Exec(
        "INSERT INTO ZELTA_PEC.RECEPCAO_GADO@MASTER (ID_RECEPCAO_GADO, ID_ORDEM_COMPRA_GADO,"
        " ID_ESPECIE_GADO, NUMERO_GTA) VALUES (90, 78, 1, '777000')");
    Exec(
        "INSERT INTO ZELTA_PEC.LOTE_ABATE@MASTER (ID_LOTE_ABATE, DATA, SEQUENCIA)"
        " VALUES (19, :D, 31)",
        {{"D", cenario::kHoje - 6}});
    Exec(
        "INSERT INTO ZELTA_PEC.REGISTRO_ABATE@MASTER (ID_REGISTRO_ABATE, ID_LOTE_ABATE,"
        " CODIGO_EMPRESA, SEQUENCIA_ABATE, SEXO, QTDE_DENTES, PESO_BANDA1, PESO_BANDA2,"
        " ID_RECEPCAO_GADO) VALUES (77, 19, 2, 7, 'F', 2, 120.5, 119.8, 90)");
    // Deboned here, from the unit's animal: the quarter names a slaughter record of there.
    Exec(
        "INSERT INTO ZELTA_PCP.QUARTO (ID_QUARTO, ID_TABELA_PCP, ID_FAMILIA, ID_REGISTRO_ABATE,"
        " BANDA, ID_PESAGEM_DESOSSA) VALUES (4, 50, 1, 77, 1, 700)");
    Exec(
        "INSERT INTO ZELTA_VEN.CONSISTENCIA_ITEM_RECEPCAO (ID_CONSISTENCIA_ITEM_RECEPCAO,"
        " SEQUENCIAL_PEDIDO, NUMERO_CAIXA, CODIGO_EMPRESA_ORIGEM) VALUES (1, 1, 1234567890123,"
        " 2)");
  }
  std::vector<std::string> Animais(int pedido) {
    std::vector<std::string> r;
    const auto romaneio = GeraDadosSafeTracePedido(pedido, 30);  // kept: the loop reads into it
    for (const auto& e : romaneio.pedidos.at(0).entradas)
      r.push_back(e.numeroPedido + "/" + e.sequencialAbateLote + "/" + e.sifFrigorifico);
    return r;
  }
};

TEST_F(SafeTraceUnidadeTest, TheUnitsSlaughterIsReadThroughItsLinkBesideTheLocalOne) {
  EXPECT_EQ(Animais(1), (std::vector<std::string>{"40/4/1234", "50/3/1234"}));
  struct Caso {
    const char* link;
    std::vector<std::string> animais;
  } const casos[] = {
      {"", {"40/4/1234", "50/3/1234"}},
      // Not a link's name: nothing of it reaches the statement.
      {"MASTER X", {"40/4/1234", "50/3/1234"}},
      {"MASTER", {"40/4/1234", "50/3/1234", "50/7/2468"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.link);
    Exec("DELETE FROM ZELTA.UNIDADE");
    Exec(
        "INSERT INTO ZELTA.UNIDADE (CODIGO_EMPRESA, DESCRICAO, DBLINK) VALUES (2,"
        " 'Unidade Serra', :L)",
        {{"L", *c.link ? rtl::Variant(c.link) : rtl::Variant()}});
    EXPECT_EQ(Animais(1), c.animais);
  }
  // With the link: the unit's animal with its own plant and property data, read there.
  const auto entradas = GeraDadosSafeTracePedido(1, 30).pedidos.at(0).entradas;
  ASSERT_EQ(entradas.size(), 3u);
  EXPECT_EQ(entradas[2].razaosocialFrigorifico, "Abatedouro Serra Ltda");
  EXPECT_EQ(entradas[2].cnpjFrigorifico, 33444555000181);
  EXPECT_EQ(entradas[2].GTA, "777000");
  EXPECT_EQ(entradas[2].razaoSocialPropriedade, "Ana Criadora");
  EXPECT_EQ(entradas[2].cnpjPropriedade, 52998224725);
  EXPECT_EQ(entradas[2].nomeQuarto, "DIANTEIRO");  // the family is this plant's
  EXPECT_EQ(GeraDadosSafeTracePedido(1, 30).pedidos.at(0).tipoProteina, "BUBALINO");
  // The next order, without boxes of the unit, reads only here.
  Exec("UPDATE ZELTA_PCP.LOTE_ENTRADA SET ID_ITEM_TABELA_PCP = 500 WHERE ID_LOTE = 82");
  EXPECT_EQ(Animais(2), (std::vector<std::string>{"40/4/1234", "50/3/1234"}));
}

}  // namespace
