// Expedition files of a manifest's orders: each kind's file from a small layout against a
// golden file, the value rules as a table, the e-mail queue with its attachments and the stops
// of a run, driven through the window as a clerk does.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "manifests/integrations/U_RomaneioArquivoExpedicao.h"
#include "platform/vcl/Simulate.h"
#include "tests/manifests/Cenario.h"
#include "tests/manifests/PastaDoTeste.h"

namespace {

namespace fs = std::filesystem;
using namespace vcl;

std::string Le(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Gabarito(const std::string& nome, const std::string& atual) {
  const char* raiz = std::getenv("ZELTA_SOURCE_DIR");
  if (!raiz) return "ZELTA_SOURCE_DIR not set";
  fs::path caminho = fs::path(raiz) / "tests/manifests/golden" / nome;
  if (std::getenv("ZELTA_UPDATE_GOLDEN")) std::ofstream(caminho, std::ios::binary) << atual;
  return Le(caminho);
}

TColunaExpedicao Texto(const char* nome, const char* mascara, const char* texto) {
  TColunaExpedicao c;
  c.Nome = nome;
  c.Mascara = mascara;
  c.Texto = texto;
  c.Valor = rtl::Variant(texto);
  return c;
}
TColunaExpedicao Numero(const char* nome, const char* mascara, rtl::Variant valor) {
  TColunaExpedicao c;
  c.Nome = nome;
  c.Mascara = mascara;
  c.Valor = valor;
  c.Numerica = true;
  c.Texto = valor.IsNull() ? "" : valor.AsString();
  return c;
}

TEST(ArquivoExpedicaoLinhaTest, EachKindWritesItsColumnsByTheLayoutsRules) {
  struct Caso {
    const char* caso;
    char formato;
    std::vector<TColunaExpedicao> colunas;
    const char* linha;
  };
  std::vector<Caso> casos = {
      {"texto de largura fixa", 'F', {Texto("Produto", "XXXXXXXXXX", "ABC")}, "ABC       "},
      {"número com zeros", 'F', {Numero("Pedido", "000000", 42)}, "000042"},
      {"número nulo com máscara de noves", 'F', {Numero("Peso", "999", rtl::Variant())}, " "},
      {"número nulo com máscara de zeros", 'F', {Numero("Peso", "000", rtl::Variant())}, "000"},
      {"vírgula na máscara", 'F', {Numero("Peso", "9999,99", 12.5)}, "12,5"},
      {"data com máscara de data",
       'F',
       {Texto("Data Embarque", "ddmmyyyy", "16/03/2026")},
       "16032026"},
      {"colunas lado a lado",
       'F',
       {Numero("Pedido", "000000", 42), Texto("Produto", "XXXX", "ABCDEF")},
       "000042ABCD"},
      {"vírgula num texto do tipo T",
       'T',
       {Numero("Pedido", "000000", 42), Texto("Nome", "XXXX", "Silva, João")},
       "000042,Silva. João"},
      {"texto fixo com o separador na coluna 2",
       'P',
       {Numero("Pedido", "0000", 7), Texto("Texto Fixo", "A;B", "")},
       "0007;A B"},
      {"texto fixo com o separador na coluna 1",
       'P',
       {Texto("Texto Fixo", "A;B", ""), Numero("Pedido", "0000", 7)},
       "A;B;0007"},
      {"texto fixo com a barra na coluna 2",
       'I',
       {Numero("Pedido", "0000", 7), Texto("Texto Fixo", "A|B", "")},
       "0007|A B"},
      {"valores aparados",
       'P',
       {Texto("Produto", "XXXXXXXX", "ABC"), Texto("Nome", "XXXXXXXX", "  Silva ")},
       "ABC;Silva"},
      {"zeros fixos", 'I', {Numero("Pedido", "0", 1), Texto("Zeros", "0000", "")}, "1|0000"},
      {"hora com a máscara",
       'E',
       {Texto("Hora Embarque", "HH24:MI", "16/03/2026 07:30:00"), Numero("Peso", "0,0", 2.25)},
       "07:30;2,3"},
      {"máscara de edição",
       'P',
       {Numero("Pedido", "0", 1), Texto("CEP", "99999-999", "95900000")},
       "1;95900-000"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    int coluna = 0;
    EXPECT_EQ(LinhaArquivoExpedicao(c.formato, c.colunas, coluna), c.linha);
  }
  int coluna = 0;
  EXPECT_EQ(
      JsonArquivoExpedicao({{Numero("Pedido", "0", 7), Texto("Nome", "X", "Ana")},
                            {Numero("Pedido", "0", rtl::Variant()),
                             Texto("Data Embarque", "dd-mm-yyyy", "16/03/2026")}},
                           coluna),
      "[{\"Pedido\":7.0,\"Nome\":\"Ana\"},{\"Pedido\":0.0,\"Data Embarque\":\"16-03-2026\"}]");
  // The column being written is what a format error names.
  coluna = 0;
  EXPECT_ANY_THROW(LinhaArquivoExpedicao(
      'F', {Numero("Pedido", "0", 1), Texto("Hora", "HH24:MI", "amanhã")}, coluna));
  EXPECT_EQ(coluna, 2);
}

// Manifest 20: orders 1, 2 and 3 of clients 100, 101 and 102, two items on order 1.
class ArquivoExpedicaoTest : public RomaneioTest {
 protected:
  ArquivoExpedicaoTest() {
    Romaneio({.chave = 20});
    Cliente(100, "Mercado Central");
    Cliente(101, "Açougue Bom Corte");
    Cliente(102, "Padaria Sol");
    Exec("UPDATE ZELTA_FIN.CLIENTE SET CGC = '98765432000110'");
    Produto(1);
    Produto(2);
    for (int p : {1, 2, 3}) {
      Pedido({.chave = p, .cliente = 99 + p, .romaneio = 20, .ordem = p});
      Item(p, {.produto = 1, .quantidade = 4, .preco = 10.5, .quantidadePeso = 40.5});
    }
    Item(1, {.produto = 2, .quantidade = 2, .preco = 22, .quantidadePeso = 12.25});
    Exec("UPDATE ZELTA_VEN.PEDIDO SET DATA_EMBARQUE = :D", {{"D", cenario::kHoje + 0.3125}});
    const char* campos[][2] = {
        {"NUMERO_PEDIDO", "Número Pedido"}, {"CODIGO_PRODUTO", "Código"},
        {"DESCRICAO_PRODUTO", "Descrição"}, {"PESO_LIQUIDO", "Peso Líquido"},
        {"DATA_EMBARQUE", "Data Embarque"}, {"HORA_EMBARQUE", "Hora Embarque"},
        {"TEXTO_FIXO", "Texto Fixo"},       {"VALOR_UNITARIO", "Valor"}};
    for (int i = 0; i < 8; ++i)
      Exec(
          "INSERT INTO ZELTA_VEN.EXP_EXPEDICAO_CAMPOS (ID_EXP_EXPEDICAO_CAMPOS, CAMPO,"
          " DESCRICAO) VALUES (:I, :C, :D)",
          {{"I", i + 1}, {"C", campos[i][0]}, {"D", campos[i][1]}});
    // One layout per kind, the same fields.
    const char* mascaras[] = {"000000",   "XXXXXX",  "XXXXXXXXXXXX", "99999,999",
                              "ddmmyyyy", "HH24:MI", "ZELTA;FRIG",   "9990,00"};
    int id = 0;
    for (char formato : std::string("FPTIEJ")) {
      int layout = formato;
      Exec(
          "INSERT INTO ZELTA_VEN.LAYOUT_ARQUIVO_EXP_REC (ID_LAYOUT_ARQUIVO_EXP_REC, DESCRICAO,"
          " ATIVO, EXPEDICAO, FORMATO) VALUES (:L, 'LAYOUT', 1, 1, :F)",
          {{"L", layout}, {"F", std::string(1, formato)}});
      for (int i = 0; i < 8; ++i)
        Exec(
            "INSERT INTO ZELTA_VEN.LAYOUT_EXP_REC_CAMPOS (ID_LAYOUT_EXP_REC_CAMPOS,"
            " ID_LAYOUT_ARQUIVO_EXP_REC, ID_EXP_EXPEDICAO_CAMPOS, FORMATO, ORDEM) VALUES"
            " (:I, :L, :C, :M, :O)",
            {{"I", ++id}, {"L", layout}, {"C", i + 1}, {"M", mascaras[i]}, {"O", (i + 1) * 10}});
    }
    Exec(
        "UPDATE ZELTA_FIN.CLIENTE SET ID_LAYOUT_ARQUIVO_EXP_REC = :L,"
        " ENVIAR_ARQUIVO_EXPEDICAO_EMAIL = 1",
        {{"L", static_cast<int>('P')}});
    // The e-mail template of process 7.
    Exec(
        "INSERT INTO ZELTA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO,"
        " REMETENTE_DEFAULT) VALUES (7, 'EXPEDICAO', 'expedicao@frigorifico.com.br')");
    Exec(
        "INSERT INTO ZELTA.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, ASSUNTO,"
        " MENSAGEM) VALUES (3, 7, 'Expedição do pedido <numero_pedido>',"
        " 'Segue o arquivo do pedido <NUMERO_PEDIDO>.')");
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET ID_AUTO_TEXTO_EXPED_FAT_EMAIL = 3");

    romaneio_ = std::make_unique<data::TQuery>(&db());
    romaneio_->SetSQLText(
        "SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO WHERE"
        " SEQUENCIAL_ROMANEIO = 20");
    romaneio_->Open();
  }
  TF_RomaneioArquivoExpedicao* Abre() {
    auto* f = Create<TF_RomaneioArquivoExpedicao>(Application);
    f->Q_Romaneio = romaneio_.get();
    f->Show();
    return f;
  }
  // "Salvar em disco" with the test's folder chosen.
  void SalvaEmDisco(TF_RomaneioArquivoExpedicao* f) {
    dialogos.AnswerText(pasta_.string());
    f->rgOpcoes->UserSelect(1);
    EXPECT_EQ(dialogos.Shown().back().caption, "Escolha a pasta em que o arquivo será salvo");
  }
  void Layout(int cliente, char formato) {
    Exec("UPDATE ZELTA_FIN.CLIENTE SET ID_LAYOUT_ARQUIVO_EXP_REC = :L WHERE CODIGO_CLIENTE = :C",
         {{"L", static_cast<int>(formato)}, {"C", cliente}});
  }
  void Email(int entidade, const char* email, const char* tipo = "FA") {
    Exec(
        "INSERT INTO ZELTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)"
        " VALUES (ZELTA_VEN.SQ_ENTIDADE_EMAIL.NEXTVAL, :E, :T, :M)",
        {{"E", entidade}, {"T", tipo}, {"M", email}});
  }

  PastaDoTeste pastaDoTeste_{"zelta_expedicao_"};
  const fs::path& pasta_ = pastaDoTeste_.Caminho();
  std::unique_ptr<data::TQuery> romaneio_;
};

TEST_F(ArquivoExpedicaoTest, EachKindOfLayoutWritesItsGoldenFile) {
  for (char formato : std::string("FPTIEJ")) {
    SCOPED_TRACE(formato);
    Layout(100, formato);
    // Only order 1's client writes: the others have no data rows left to write.
    Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL WHERE SEQUENCIAL_PEDIDO <> 1");
    auto* f = Abre();
    SalvaEmDisco(f);
    EXPECT_EQ(f->lblCaminho->Caption(), pasta_.string() + "/");
    EXPECT_TRUE(f->lblCaminho->Visible());
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Arquivos gerados com sucesso em " + pasta_.string() + "/");
    UserClick(f->b_Gerar);
    std::string extensao = ExtensaoArquivoExpedicao(formato);
    fs::path arquivo = pasta_ / ("EXPEDICAO_PEDIDO_1" + extensao);
    std::string conteudo = Le(arquivo);
    EXPECT_EQ(conteudo, Gabarito(std::string("expedicao_") + formato + extensao, conteudo));
    EXPECT_EQ(f->cxProgresso->Position(), f->cxProgresso->Max());
    f->Free();
  }
}

TEST_F(ArquivoExpedicaoTest, ARunStopsAtTheFirstClientWithoutALayout) {
  Exec("UPDATE ZELTA_FIN.CLIENTE SET ID_LAYOUT_ARQUIVO_EXP_REC = NULL WHERE CODIGO_CLIENTE = 101");
  auto* f = Abre();
  SalvaEmDisco(f);
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Arquivo Expedição não gerado porque o Cliente 101 - Açougue Bom Corte Ltda não"
                  " tem Layout definido.");
  UserClick(f->b_Gerar);
  EXPECT_TRUE(fs::exists(pasta_ / "EXPEDICAO_PEDIDO_1.txt"));
  EXPECT_FALSE(fs::exists(pasta_ / "EXPEDICAO_PEDIDO_3.txt"));
  EXPECT_EQ(f->cxProgresso->Position(), 1);
  f->Free();
}

TEST_F(ArquivoExpedicaoTest, InactiveAndReceptionLayoutsStopTheRun) {
  struct Caso {
    const char* coluna;
    const char* fim;
  };
  for (Caso c :
       {Caso{"ATIVO", " não está Ativo."}, Caso{"EXPEDICAO", " não é do tipo Expedição."}}) {
    SCOPED_TRACE(c.coluna);
    Exec("UPDATE ZELTA_VEN.LAYOUT_ARQUIVO_EXP_REC SET ATIVO = 1, EXPEDICAO = 1");
    Exec(std::string("UPDATE ZELTA_VEN.LAYOUT_ARQUIVO_EXP_REC SET ") + c.coluna + " = 0");
    auto* f = Abre();
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    std::string("Arquivo Expedição não gerado porque o Layout 80 parametrizado nas"
                                " Preferências do Cliente 100") +
                        c.fim);
    UserClick(f->b_Gerar);
    f->Free();
  }
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.NOTIFICACAO").AsInteger(), 0);
}

TEST_F(ArquivoExpedicaoTest, EMailQueuesOneNoticePerBillingAddressEachWithItsFile) {
  Email(100, "compras@mercado.com.br");
  Email(100, "fiscal@mercado.com.br");
  Email(100, "diretoria@mercado.com.br", "CO");  // not a billing address
  Email(101, "acougue@exemplo.com.br");
  // Client 102 takes its files on disk only: nothing for it, and no message.
  Exec(
      "UPDATE ZELTA_FIN.CLIENTE SET ENVIAR_ARQUIVO_EXPEDICAO_EMAIL = 0 WHERE CODIGO_CLIENTE ="
      " 102");
  auto* f = Abre();
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Arquivos enviados para fila de disparo de e-mail, Aguarde processamento do"
                  " Quorvex Notify.");
  UserClick(f->b_Gerar);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.NOTIFICACAO").AsInteger(), 3);
  EXPECT_EQ(Texto("SELECT DESTINATARIO || '|' || ASSUNTO || '|' || MENSAGEM || '|' || REMETENTE"
                  " || '|' || TABELA || '|' || CHAVE || '|' || ENVIADO || '|' || TIPO || '|' ||"
                  " ID_PROCESSO_NOTIFICACAO || '|' || USUARIO_CRIACAO FROM ZELTA.NOTIFICACAO"
                  " WHERE DESTINATARIO = 'fiscal@mercado.com.br'"),
            "fiscal@mercado.com.br|Expedição do pedido 1001|Segue o arquivo do pedido 1001.|"
            "expedicao@frigorifico.com.br|ZELTA_VEN.PEDIDO|1|0|E|7|MSILVA");
  // Each notice carries its own copy of the order's file.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.NOTIFICACAO N JOIN ZELTA.NOTIFICACAO_ANEXO A ON"
                   " A.ID_NOTIFICACAO = N.ID_NOTIFICACAO WHERE A.NOME_ARQUIVO ="
                   " 'EXPEDICAO_PEDIDO_' || N.CHAVE || '.txt'")
                .AsInteger(),
            3);
  data::TQuery anexo(&db());
  anexo.SetSQLText(
      "SELECT A.ANEXO FROM ZELTA.NOTIFICACAO_ANEXO A JOIN ZELTA.NOTIFICACAO N ON"
      " N.ID_NOTIFICACAO = A.ID_NOTIFICACAO WHERE N.DESTINATARIO ="
      " 'acougue@exemplo.com.br'");
  anexo.Open();
  EXPECT_EQ(anexo.Fields().Fields(0)->AsString().rfind("001002;", 0), 0u);
  for (int p : {1, 2, 3})
    EXPECT_FALSE(
        fs::exists(fs::temp_directory_path() / ("EXPEDICAO_PEDIDO_" + std::to_string(p) + ".txt")));
  f->Free();
}

TEST_F(ArquivoExpedicaoTest, MissingAddressesTemplateOrFieldAreWarnedPerOrder) {
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL WHERE SEQUENCIAL_PEDIDO = 3");
  Email(101, "acougue@exemplo.com.br");
  auto* f = Abre();
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Este cliente não possui email parametrizado no cadastro de entidade, para o"
                  " recebimento do romaneio 1001!");
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Arquivos enviados para fila de disparo");
  UserClick(f->b_Gerar);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.NOTIFICACAO").AsInteger(), 1);

  Exec("UPDATE ZELTA_VEN.PARAMETROS SET ID_AUTO_TEXTO_EXPED_FAT_EMAIL = NULL");
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Este cliente não possui email parametrizado no cadastro de entidade");
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto"
                  " não foi configurado!");
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Arquivos enviados para fila de disparo");
  UserClick(f->b_Gerar);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.NOTIFICACAO").AsInteger(), 1);

  // A field whose column the data view lacks is that field's format error; the run goes on.
  Exec(
      "UPDATE ZELTA_VEN.EXP_EXPEDICAO_CAMPOS SET CAMPO = 'SENHA FROM ZELTA.USUARIO --'"
      " WHERE ID_EXP_EXPEDICAO_CAMPOS = 3");
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Este cliente está configurado para gerar arquivo da Expedição e o Layout"
                  " configurado possui o campo 3 - Descrição com problema de formato. Por favor,"
                  " verifique o Cadastro de Layout de Arquivo Expedição/Recepção!");
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "possui o campo 3 - Descrição");
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Arquivos enviados para fila de disparo");
  UserClick(f->b_Gerar);
  f->Free();
}

TEST_F(ArquivoExpedicaoTest, AManifestWithoutOrdersAndACancelledFolderChoice) {
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL");
  auto* f = Abre();
  EXPECT_EQ(f->Caption(), "Romaneios - Arquivo Expedição");
  EXPECT_EQ(f->rgOpcoes->ItemIndex(), 0);
  EXPECT_FALSE(f->lblCaminho->Visible());
  testsupport::Screenshot(*f, "romaneio_arquivo_expedicao");
  dialogos.Expect(DialogKind::SelectFolder, mrCancel);
  f->rgOpcoes->UserSelect(1);
  EXPECT_EQ(f->caminhoArquivo, (fs::temp_directory_path() / "").string());
  f->rgOpcoes->UserSelect(0);
  EXPECT_EQ(f->caminhoArquivo, "");
  EXPECT_FALSE(f->lblCaminho->Visible());
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Não foram encontrados pedidos nesse romaneio para geração do arquivo de"
                  " expedição");
  UserClick(f->b_Gerar);
  f->Free();
}

}  // namespace

namespace {

// The list opens the window on its current manifest; closing it returns Cancel.
TEST_F(ArquivoExpedicaoTest, TheManifestListOpensTheWindowOnItsCurrentManifest) {
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL WHERE SEQUENCIAL_PEDIDO <> 1");
  TF_Romaneio* lista = AbreLista();
  ASSERT_TRUE(lista->Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", 20));
  dialogos.Modal("F_RomaneioArquivoExpedicao", [&](TForm& f) {
    auto& janela = dynamic_cast<TF_RomaneioArquivoExpedicao&>(f);
    SalvaEmDisco(&janela);
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "Arquivos gerados com sucesso em ");
    UserClick(janela.b_Gerar);
    UserClick(janela.B_Sair);
  });
  UserClick(lista->B_ArquivoExpedicao);
  EXPECT_TRUE(fs::exists(pasta_ / "EXPEDICAO_PEDIDO_1.txt"));
}

}  // namespace
