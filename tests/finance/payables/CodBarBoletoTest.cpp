// Slip barcodes on the modality window: the entry checked by layout, the Santander line turned
// into its barcode, the cut by the barcode type's field rows, the field grid and the type.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "finance/payables/CodBarBoleto.h"
#include "finance/payables/CodBarFebraban.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "frame/routines/Rotinas.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "hostdb/Demo.h"
#include "hostdb/StandIns.h"
#include "tests/support/HostDatabase.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/DivisorPacotes.h"
#include "platform/vcl/Simulate.h"
#include "tests/finance/Maos.h"
#include "tests/finance/payables/TituloPagarDetalheFixture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TerminalPar.h"

namespace {

using namespace modalidade_pagar;
using vcl::DialogKind;

// Slips built by the published bank-slip rules (general digit modulus 11 at position 5, the
// line's three field digits modulus 10), and the Itaú slip of the bank's own manual.
const std::string kBarra = "23791100000000123451234567890123456789012345";
const std::string kLinha = "23791234546789012345767890123457110000000012345";
const std::string kBarraSantander = "03391999900001500759876543210987654321098765";
const std::string kLinhaSantander = "03399876534321098765743210987657199990000150075";
const std::string kBarraItau = "34196102100001234560091234567820057123457000";
const std::string kLinhaItau = "34190091253456782005471234570001610210000123456";

const char* const kTamanhoBarra = "Atenção! Quantidade de dígitos do Código de Barra Incorreta!";
const char* const kTamanhoLinha = "Atenção! Quantidade de dígitos da Linha Digitável Incorreta!";
const char* const kBarraErrada =
    "Atenção! Código de Barra Incorreto!\nDígito verificador do Código de Barras não confere!";
const char* const kLinhaErrada =
    "Atenção! Linha Digitável Incorreta!\nDac´s da Linha Digitável não conferem!";

std::string Troca(std::string s, std::size_t i) {
  s[i] = s[i] == '9' ? '0' : static_cast<char>(s[i] + 1);
  return s;
}

TEST(CodBarBoleto, EntryIsCheckedByItsLayoutWithExactlyItsDigits) {
  struct Caso {
    TTipoEntrada tipo;
    std::string texto;
    const char* recusa;  // nullptr: passes
  };
  for (const Caso& c : {
           Caso{teCodigoBarra, kBarra, nullptr},
           Caso{teCodigoBarra, kBarraItau, nullptr},
           Caso{teCodigoBarra, kBarra + "1", kTamanhoBarra},
           Caso{teCodigoBarra, kBarra.substr(0, 43), kTamanhoBarra},
           Caso{teCodigoBarra, "2379110000000012345123456789012345678901234A", kTamanhoBarra},
           Caso{teCodigoBarra, "2379110000000012345123456789012345678901234\x02", kTamanhoBarra},
           Caso{teCodigoBarra, Troca(kBarra, 4), kBarraErrada},
           Caso{teCodigoBarra, Troca(kBarra, 30), kBarraErrada},
           Caso{teLinhaDigitavel, kLinha, nullptr},
           Caso{teLinhaDigitavel, kLinhaItau, nullptr},
           Caso{teLinhaDigitavel, kLinha + "0", kTamanhoLinha},
           Caso{teLinhaDigitavel, kLinha.substr(0, 46), kTamanhoLinha},
           Caso{teLinhaDigitavel, "2379123454678901234576789012345711000000001234X", kTamanhoLinha},
           Caso{teLinhaDigitavel, Troca(kLinha, 9), kLinhaErrada},
           Caso{teLinhaDigitavel, Troca(kLinha, 15), kLinhaErrada},
       }) {
    const auto r = ChecaEntradaBoleto(c.tipo, c.texto);
    if (!c.recusa) {
      EXPECT_FALSE(r) << c.texto;
    } else {
      ASSERT_TRUE(r) << c.texto;
      EXPECT_EQ(r->texto, c.recusa) << c.texto;
      EXPECT_EQ(r->tipo, vcl::mtError);
    }
  }
}

// The bank checks the general digit of the barcode a line makes: a line with one digit changed
// in any of its blocks is refused, whichever block the digit sits in. The last line's general
// digit is 1 from a remainder of 10, so the bank's folding of 0, 1 and 10 is passed too.
TEST(CodBarBoleto, ALineWithOneDigitChangedInAnyBlockIsRefused) {
  const std::string kLinhaResto10 = "00190000090000000000000000000018110210000123456";
  struct Bloco {
    const char* nome;
    std::size_t posicao;  // 0-based
  };
  const Bloco kBlocos[] = {{"campo 1", 3},
                           {"campo 2", 14},
                           {"campo 3", 25},
                           {"dígito geral", 32},
                           {"fator de vencimento", 34},
                           {"valor", 44}};
  for (const std::string& linha : {kLinha, kLinhaItau, kLinhaSantander, kLinhaResto10}) {
    EXPECT_FALSE(ChecaEntradaBoleto(teLinhaDigitavel, linha)) << linha;
    for (const Bloco& b : kBlocos) {
      const auto r = ChecaEntradaBoleto(teLinhaDigitavel, Troca(linha, b.posicao));
      ASSERT_TRUE(r) << linha << " " << b.nome;
      EXPECT_EQ(r->texto, kLinhaErrada) << linha << " " << b.nome;
      EXPECT_EQ(r->tipo, vcl::mtError);
    }
  }
}

// A utility bill (value kind 6: modulus 10) and a tax (kind 8: modulus 11) in the collection
// layout, with their lines of four blocks.
const std::string kBarraConta = "82620000001507500442026123000000000012345678";
const std::string kLinhaConta = "826200000014507500442029612300000009000123456782";
const std::string kBarraTributo = "83850000001507500442026123000000000012345678";
const std::string kLinhaTributo = "838500000016507500442028612300000008000123456789";

// One digit of a block changed and the block's own digit made right again: only the general
// digit of the barcode the line makes can tell.
std::string TrocaRefazendoBloco(std::string linha, std::size_t i) {
  linha = Troca(linha, i);
  const std::size_t inicio = i / 12 * 12;
  linha[inicio + 11] =
      static_cast<char>('0' + DigitoModulo(linha.substr(inicio, 11), ModuloFebraban(linha)));
  return linha;
}

// The bills forms of a slip page take a bill's barcode or line: it is checked by the collection
// layout's moduli, so a right one passes and one digit changed in any block is refused, also
// when the block's own digit was made to agree.
TEST(CodBarBoleto, ABillsEntryIsCheckedByTheCollectionModuli) {
  struct Bloco {
    const char* nome;
    std::size_t posicao;  // 0-based in the line
  };
  const Bloco kBlocos[] = {
      {"dígito geral", 3}, {"valor", 8}, {"bloco 2", 14}, {"bloco 3", 30}, {"bloco 4", 40}};
  for (const auto& [barra, linha] :
       {std::pair{kBarraConta, kLinhaConta}, std::pair{kBarraTributo, kLinhaTributo}}) {
    EXPECT_FALSE(ChecaEntradaBoleto(teCodigoBarra, barra)) << barra;
    EXPECT_FALSE(ChecaEntradaBoleto(teLinhaDigitavel, linha)) << linha;
    EXPECT_EQ(std::get<std::string>(LinhaDigitavelParaCodBarra(linha)), barra);
    for (const Bloco& b : kBlocos)
      for (const std::string& errada :
           {Troca(linha, b.posicao), TrocaRefazendoBloco(linha, b.posicao)}) {
        const auto r = ChecaEntradaBoleto(teLinhaDigitavel, errada);
        ASSERT_TRUE(r) << errada << " " << b.nome;
        EXPECT_EQ(r->texto, kLinhaErrada) << errada << " " << b.nome;
        EXPECT_TRUE(std::holds_alternative<TRecusa>(LinhaDigitavelParaCodBarra(errada)));
      }
    for (std::size_t i : {3u, 10u, 43u}) {
      const auto r = ChecaEntradaBoleto(teCodigoBarra, Troca(barra, i));
      ASSERT_TRUE(r) << i;
      EXPECT_EQ(r->texto, kBarraErrada);
    }
    // A bill's line has 48 digits, its barcode 44.
    EXPECT_EQ(ChecaEntradaBoleto(teLinhaDigitavel, linha.substr(0, 47))->texto, kTamanhoLinha);
    EXPECT_EQ(ChecaEntradaBoleto(teCodigoBarra, barra + "0")->texto, kTamanhoBarra);
  }
}

TEST(CodBarBoleto, TheSlipPagesAndTheFormsTheyCheck) {
  EXPECT_EQ(PaginasBoleto().size(), 13u);
  EXPECT_STREQ(PaginaBoletoDoBanco(237, "CNAB 240")->codBar, "edtCodBarBradesco");
  EXPECT_STREQ(PaginaBoletoDoBanco(237, "")->codBar, "ed_Codigo_Barra");
  EXPECT_STREQ(PaginaBoletoDoBanco(756, "")->grupo, "RdGTipoLayoutSicoob");
  EXPECT_EQ(PaginaBoletoDoBanco(275, ""), nullptr);
  struct Caso {
    int banco;
    const char* modalidade;
    bool checada;
  };
  for (const Caso& c : {Caso{33, "11", true}, Caso{33, "12", false}, Caso{341, "28", true},
                        Caso{1, "3", false}, Caso{1, "", false}, Caso{41, "31", true},
                        Caso{41, "3", true},  // a part of "30, 31"
                        Caso{422, "COB", true}, Caso{422, "30", false}, Caso{745, "081", true},
                        Caso{237, "30", false}})
    EXPECT_EQ(ModalidadeChecada(*PaginaBoletoDoBanco(c.banco, ""), c.modalidade), c.checada)
        << c.banco << " " << c.modalidade;
}

TEST(CodBarBoleto, TheSantanderLineBecomesItsBarcode) {
  EXPECT_EQ(std::get<std::string>(LinhaDigitavelParaCodBarra(kLinhaItau)), kBarraItau);
  EXPECT_EQ(std::get<std::string>(LinhaDigitavelParaCodBarra(kLinhaSantander)), kBarraSantander);
  EXPECT_EQ(std::get<std::string>(LinhaDigitavelParaCodBarra(kLinha)), kBarra);
  // A mistyped value is caught by the general digit, a field digit by its own.
  for (const std::string& errada : {Troca(kLinha, 46), Troca(kLinha, 20), kLinha.substr(0, 46)})
    EXPECT_EQ(std::get<TRecusa>(LinhaDigitavelParaCodBarra(errada)).texto, kLinhaErrada);
}

TEST(CodBarBoleto, TheCutJoinsEachColumnsPiecesAsText) {
  const std::vector<TCampoBoleto> campos = {
      {"CAMPO_LIVRE", "A", 1, 3}, {"VALOR_DOCUMENTO", "V", 6, 10}, {"CAMPO_LIVRE", "B", 4, 2}};
  EXPECT_EQ(PosicaoMaxima(campos), 15);
  const auto r = CortaCodBar(campos, "123450000012345");
  const TCorte& c = std::get<TCorte>(r);
  ASSERT_EQ(c.colunas.size(), 2u);
  EXPECT_EQ(c.colunas[0], (std::pair<std::string, std::string>{"CAMPO_LIVRE", "12345"}));
  EXPECT_EQ(c.colunas[1].second, "0000012345");
  EXPECT_DOUBLE_EQ(*ValorEmCentavos("0000012345"), 123.45);
  EXPECT_FALSE(ValorEmCentavos("00000A2345"));
  EXPECT_FALSE(ValorEmCentavos(""));
  EXPECT_EQ(std::get<TRecusa>(CortaCodBar(campos, "12345")).texto,
            "Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a"
            " parametrização desse banco!\nExistem campos parametrizados que vão até a posição"
            " 15 e o código de barras informado possui apenas 5 posições.");
}

// ------------------------------------------------------------------------------ on the window

class SlipModalidade : public DetalheTituloPagarTest {
 protected:
  using Passo = std::function<void(TF_Titulo_Pagar_Detalhe_Modalidade&, data::TQuery&)>;
  SlipModalidade() {
    Exec("UPDATE ZELTA_FIN.PARAMETROS SET ALTERA_TITULO_PAGAR = 1");
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET VALIDAR_CNPJ_CPF = 0");
    for (auto [codigo, nome] : {std::pair{33, "Santander"}, {41, "Banrisul"}, {237, "Bradesco"},
                                {341, "Itaú"}})
      // A paying bank has its payment layout, or the window refuses it.
      Exec("INSERT INTO ZELTA_FIN.BANCO (CODIGO_BANCO, NOME, REMESSA_PAGAMENTO_ELETRONICO,"
           " LEIAUTE_PAGFOR) VALUES (:C, :N, 1, 'CNAB 240')",
           {{"C", codigo}, {"N", std::string(nome)}});
    titulo = Titulo({.numero = "CB-1", .valor = 1000});
    // Bradesco's slip cut from the barcode and from the line; a second type joins pieces.
    boleto = Tipo(237, "BOLETO BRADESCO", 1,
                  {{"CODIGO_BANCO", "Banco", 1, 3, 0},
                   {"MOEDA", "Moeda", 4, 1, 0},
                   {"DIGITO_CODIGO_BARRA", "Dígito Geral", 5, 1, 0},
                   {"FATOR_VENCIMENTO", "Fator de Vencimento", 6, 4, 0},
                   {"VALOR_DOCUMENTO", "Valor", 10, 10, 0},
                   {"CAMPO_LIVRE", "Campo Livre", 20, 25, 0},
                   {"LINHA_DIGITAVEL_BOLETO", "Linha Digitável", 1, 47, 1}});
    pedacos = Tipo(237, "PEDAÇOS", 0,
                   {{"CAMPO_LIVRE", "Início", 1, 3, 0},
                    {"CAMPO_LIVRE", "Fim", 4, 2, 0},
                    {"VALOR", "Valor A", 1, 3, 0},
                    {"VALOR", "Valor B", 4, 2, 0},
                    {"INSTRUCAO", "Instrução", 1, 0, 0}});
    invalido = Tipo(237, "INVÁLIDO", 0,
                    {{"MOEDA", "Moeda", 4, 1, 0}, {"NAO_EXISTE", "Outro", 1, 3, 0}});
  }
  struct Campo {
    const char* nome;
    const char* descricao;
    int posicao, tamanho, tipo;
  };
  std::int64_t Tipo(int banco, const char* descricao, int padrao, std::vector<Campo> campos) {
    const std::int64_t id = hostdb::NextVal(db(), "ZELTA_FIN.SQ_TIPO_CODBAR");
    Exec("INSERT INTO ZELTA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO,"
         " CODIGO_BARRA_PADRAO) VALUES (:I, :B, :D, :P)",
         {{"I", id}, {"B", banco}, {"D", std::string(descricao)}, {"P", padrao}});
    int ordem = 0;
    for (const Campo& c : campos)
      Exec("INSERT INTO ZELTA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR,"
           " CODIGO_BANCO, ORDEM, NOME_CAMPO, DESCRICAO, POSICAO, TAMANHO, TIPO) VALUES"
           " (ZELTA_FIN.SQ_CONFIG_BOLETO.NEXTVAL, :I, :B, :O, :N, :D, :P, :T, :K)",
           {{"I", id}, {"B", banco}, {"O", ++ordem}, {"N", std::string(c.nome)},
            {"D", std::string(c.descricao)}, {"P", c.posicao}, {"T", c.tamanho}, {"K", c.tipo}});
    return id;
  }
  std::int64_t Modalidade(int banco, const char* codigo, rtl::Variant tipo) {
    const std::int64_t id = hostdb::NextVal(db(), "ZELTA_FIN.SQ_TITULO_PAGAR_MODALIDADE");
    Exec("INSERT INTO ZELTA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE,"
         " SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO,"
         " DESCRICAO_MODALIDADE, VALOR, CODIGO_INDICE, CODIGO_BANCO_FORNECEDOR, ID_TIPO_CODBAR)"
         " VALUES (:I, :T, :B, :M, 'X', 1, 1, 237, :TIPO)",
         {{"I", id}, {"T", titulo}, {"B", banco}, {"M", std::string(codigo)}, {"TIPO", tipo}});
    return id;
  }
  // "&Modifica" on a stored row; what the step leaves unsaved is given up.
  void Modifica(std::int64_t id, Passo passo, std::function<void()> aoAbrir = nullptr) {
    Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
      j.AbreModalidades();
      ASSERT_TRUE(j.Q_Titulo_Modalidade->Locate("ID_TITULO_PAGAR_MODALIDADE", rtl::Variant(id)));
      // What the window's show itself asks comes before the window's step in the script.
      if (aoAbrir) aoAbrir();
      dialogos.Modal("F_Titulo_Pagar_Detalhe_Modalidade", [&j, passo](vcl::TForm& f) {
        auto& m = dynamic_cast<TF_Titulo_Pagar_Detalhe_Modalidade&>(f);
        data::TQuery& q = *j.Q_Titulo_Modalidade;
        passo(m, q);
        if (f.ModalResult() != vcl::mrNone) return;
        if (q.Editing()) q.Cancel();
        q.CancelUpdates();
        f.SetModalResult(vcl::mrCancel);
      });
      vcl::UserClick(j.SpeedButton2);
    });
  }
  static std::string Texto(data::TQuery& q, const char* campo) {
    const rtl::Variant v = q.FieldByName(campo)->Value();
    return v.IsNull() ? "" : v.AsString();
  }
  // Leaves the barcode edit with Tab.
  static void Sai(TControlesBoleto& c) { vcl::UserKey(c.codBar, vcl::VK_TAB); }
  static void Enter(TControlesBoleto& c) { vcl::UserKey(c.codBar, vcl::VK_RETURN); }
  static std::vector<std::string> Grade(TF_Titulo_Pagar_Detalhe_Modalidade& m) {
    return LinhasGradeBoleto(m);
  }
  std::int64_t titulo = 0, boleto = 0, pedacos = 0, invalido = 0;
};

TEST_F(SlipModalidade, ItauSlipCheckedOnLeavingAndCutOnEnterOrByItsLine) {
  const std::int64_t id = Modalidade(341, "31", boleto);
  Modifica(id, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
    TControlesBoleto* c = m.BoletoAtual();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->codBar->Name(), "edtCodBarItau");
    // "!" is no entry.
    maos::Sobre(c->codBar, "!");
    Sai(*c);
    Enter(*c);
    EXPECT_TRUE(q.FieldByName("MOEDA")->IsNull());
    // Wrong lengths and a wrong general digit are refused where the clerk typed.
    for (const auto& [texto, mensagem] :
         {std::pair{kBarra + "1", "Quantidade de dígitos do Código de Barra"},
          std::pair{kBarra.substr(0, 43), "Quantidade de dígitos do Código de Barra"},
          std::pair{Troca(kBarra, 4), "Dígito verificador do Código de Barras não confere"}}) {
      maos::Sobre(c->codBar, texto);
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, mensagem);
      vcl::UserKey(c->codBar, vcl::VK_TAB);  // refused: the clerk stays
      EXPECT_EQ(m.ActiveControl(), c->codBar);
    }
    EXPECT_TRUE(q.FieldByName("MOEDA")->IsNull());
    // A right barcode is checked on leaving and cut on Enter.
    maos::Sobre(c->codBar, kBarra);
    Sai(*c);
    EXPECT_TRUE(q.FieldByName("MOEDA")->IsNull());
    Enter(*c);
    EXPECT_EQ(Texto(q, "CODIGO_BANCO"), "237");
    EXPECT_EQ(Texto(q, "MOEDA"), "9");
    EXPECT_EQ(Texto(q, "DIGITO_CODIGO_BARRA"), "1");
    EXPECT_EQ(Texto(q, "FATOR_VENCIMENTO"), "1000");
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_DOCUMENTO")->AsFloat(), 123.45);
    EXPECT_EQ(Texto(q, "CAMPO_LIVRE"), "1234567890123456789012345");
    m.pnlPagadorItau->SetVisible(true);
    vcl::Application->ProcessMessages();  // the grid draws its other rows
    testsupport::Screenshot(m, "modalidade-itau-boleto");
    const auto grade = Grade(m);
    ASSERT_EQ(grade.size(), 6u);
    EXPECT_EQ(grade[0], "CODIGO_BANCO=237");
    EXPECT_EQ(grade[4].substr(0, 16), "VALOR_DOCUMENTO=");
    // The typeable line is cut on leaving, by the line's own rows.
    c->grupo->UserSelect(1);
    EXPECT_EQ(m.Banco(341)->lblCodBarBoleto->Caption(), "Linha Digitável");
    EXPECT_EQ(Grade(m), std::vector<std::string>{"LINHA_DIGITAVEL_BOLETO= "});
    // A line whose value was changed keeps its field digits right: the general digit refuses it.
    maos::Sobre(c->codBar, Troca(kLinha, 44));
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Dac´s da Linha Digitável não conferem!");
    vcl::UserKey(c->codBar, vcl::VK_TAB);  // refused: the clerk stays
    EXPECT_EQ(m.ActiveControl(), c->codBar);
    maos::Digita(c->codBar, kLinha);
    EXPECT_EQ(Texto(q, "LINHA_DIGITAVEL_BOLETO"), kLinha);
    // A clear button empties the entry and leaves the clerk in it.
    vcl::UserClick(c->limpa);
    EXPECT_EQ(c->codBar->Text(), "");
    EXPECT_EQ(m.ActiveControl(), c->codBar);
  });
}

// Itaú's concessionaires form pays a utility bill from the slip page, by its barcode (the edit
// holds 47 characters, no bill's line): a right bill was refused by the slip's rule.
TEST_F(SlipModalidade, ItausBillsFormTakesABillsBarcode) {
  const std::int64_t id = Modalidade(341, "13", rtl::Variant());
  Modifica(id, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery&) {
    TControlesBoleto* c = m.BoletoAtual();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->codBar->Name(), "edtCodBarItau");
    maos::Sobre(c->codBar, kBarraConta);
    Sai(*c);
    EXPECT_EQ(m.ActiveControl(), c->tipo);
    maos::Sobre(c->codBar, Troca(kBarraConta, 3));
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, kBarraErrada);
    vcl::UserKey(c->codBar, vcl::VK_TAB);  // refused: the clerk stays
    EXPECT_EQ(m.ActiveControl(), c->codBar);
    maos::Digita(c->codBar, kBarraTributo);
    EXPECT_NE(m.ActiveControl(), c->codBar);
  });
}

TEST_F(SlipModalidade, ACodeOutsideThePagesListIsNotCheckedButStillCut) {
  const std::int64_t id = Modalidade(341, "31", boleto);
  Modifica(id, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
    TControlesBoleto* c = m.BoletoAtual();
    ASSERT_TRUE(c);
    q.FieldByName("MODALIDADE_PAGAMENTO")->SetAsString("99");
    // Shorter than the rows ask: both numbers named, nothing changed.
    q.FieldByName("MOEDA")->SetAsString("X");
    maos::Sobre(c->codBar, "23791");
    Sai(*c);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "vão até a posição 44 e o código de barras informado possui apenas 5 posições");
    Enter(*c);
    EXPECT_EQ(Texto(q, "MOEDA"), "X");
    // A wrong digit outside the list is cut as typed.
    maos::Sobre(c->codBar, Troca(kBarra, 4));
    Sai(*c);
    Enter(*c);
    EXPECT_EQ(Texto(q, "DIGITO_CODIGO_BARRA"), "2");
    // Pieces of one column are joined as text, then converted once.
    q.FieldByName("ID_TIPO_CODBAR")->SetValue(pedacos);
    maos::Sobre(c->codBar, "1234500");
    Enter(*c);
    EXPECT_EQ(Texto(q, "CAMPO_LIVRE"), "12345");
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR")->AsFloat(), 12345);
    // An empty text column is shown and written back as one blank.
    EXPECT_TRUE(q.FieldByName("INSTRUCAO")->IsNull());
    const auto grade = Grade(m);
    ASSERT_EQ(grade.size(), 5u);
    EXPECT_EQ(grade[4], "INSTRUCAO= ");
    m.SetaValorCampoBoleto(true);
    EXPECT_EQ(Texto(q, "INSTRUCAO"), " ");
    // A corrected value goes back into the record.
    m.Q_Grid->First();
    m.Q_Grid->Edit();
    m.Q_Grid->FieldByName("VALOR_CAMPO")->SetAsString("999");
    m.SetaValorCampoBoleto(false);
    EXPECT_EQ(Texto(q, "CAMPO_LIVRE"), "999");
    // A row naming no column of the record: refused, nothing cut.
    q.FieldByName("ID_TIPO_CODBAR")->SetValue(invalido);
    maos::Sobre(c->codBar, kBarra);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Nome de Campo Inválido!");
    Enter(*c);
    EXPECT_EQ(Texto(q, "MOEDA"), "9");
    // No type: the grid keeps its rows.
    const auto antes = Grade(m);
    q.FieldByName("ID_TIPO_CODBAR")->SetValue(rtl::Variant());
    m.MontaGridCamposBoleto();
    EXPECT_EQ(Grade(m), antes);
  });
}

TEST_F(SlipModalidade, SantanderStoresTheBarcodeOfItsLine) {
  const std::int64_t id = Modalidade(33, "30", boleto);
  Modifica(id, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
    TControlesBoleto* c = m.BoletoAtual();
    ASSERT_TRUE(c);
    maos::Sobre(c->codBar, kBarraSantander);
    Sai(*c);
    EXPECT_EQ(Texto(q, "CODIGO_BARRA_BOLETO"), kBarraSantander);
    c->grupo->UserSelect(1);
    maos::Digita(c->codBar, kLinhaItau);
    EXPECT_EQ(Texto(q, "CODIGO_BARRA_BOLETO"), kBarraItau);
    EXPECT_EQ(Texto(q, "LINHA_DIGITAVEL_BOLETO"), kLinhaItau);
  });
}

TEST_F(SlipModalidade, SofisaAsksForThePayeeBankBeforeTheEntry) {
  Exec("INSERT INTO ZELTA_FIN.BANCO (CODIGO_BANCO, NOME, REMESSA_PAGAMENTO_ELETRONICO,"
       " LEIAUTE_PAGFOR) VALUES (637, 'Sofisa', 1, 'CNAB 240')");
  const std::int64_t id = Modalidade(637, "30", boleto);
  Modifica(id, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
    TControlesBoleto* c = m.BoletoAtual();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->codBar->Name(), "edtSofisaCodBarraTT");
    EXPECT_EQ(c->limpa->Name(), "btnSofisaCodBarraLimpa");
    // Leaving the paying bank fills the supplier's bank again: emptied once in the entry.
    vcl::UserKey(c->codBar, vcl::VK_END);
    q.FieldByName("CODIGO_BANCO_FORNECEDOR")->SetValue(rtl::Variant());
    maos::Sobre(c->codBar, kBarra);
    dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                    "Informe o banco do fornecedor/pagamento para continuar!");
    vcl::UserKey(c->codBar, vcl::VK_TAB);  // refused: the clerk stays
    EXPECT_EQ(m.ActiveControl(), c->bancoForn);
    // With the bank the entry is checked ("30" is a part of the page's "30, 31").
    q.FieldByName("CODIGO_BANCO_FORNECEDOR")->SetValue(237);
    maos::Sobre(c->codBar, Troca(kBarra, 4));
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Código de Barra Incorreto!");
    vcl::UserKey(c->codBar, vcl::VK_TAB);  // refused: the clerk stays
    maos::Sobre(c->codBar, kBarra);
    Sai(*c);
    Enter(*c);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_DOCUMENTO")->AsFloat(), 123.45);
  });
}

TEST_F(SlipModalidade, TheBarcodeTypeByTheSearchAndTheBanksDefault) {
  const std::int64_t id = Modalidade(341, "31", rtl::Variant());
  Modifica(id, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
    TControlesBoleto* c = m.BoletoAtual();
    ASSERT_TRUE(c);
    EXPECT_EQ(m.TipoCodBarPadrao(237), static_cast<double>(boleto));
    EXPECT_EQ(m.TipoCodBarPadrao(41), 0);
    // F3 opens the search over the payee bank's types.
    dialogos.Modal("F_PesquisaGlobal", [&](vcl::TForm& f) {
      auto& p = dynamic_cast<TF_PesquisaGlobal&>(f);
      EXPECT_EQ(p.Query->RecordCount(), 3);
      ASSERT_TRUE(p.Query->Locate("Código", rtl::Variant(pedacos)));
      vcl::UserClick(p.B_OK);
    });
    vcl::UserKey(c->tipo, vcl::VK_F3);
    EXPECT_EQ(q.FieldByName("ID_TIPO_CODBAR")->AsInteger(), pedacos);
    EXPECT_EQ(c->rotuloTipo->Caption(), "PEDAÇOS");
    EXPECT_EQ(Grade(m).size(), 5u);
    // Without the payee bank the type cannot be read.
    q.FieldByName("CODIGO_BANCO_FORNECEDOR")->SetValue(rtl::Variant());
    dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                    "Informe o banco do fornecedor/pagamento para continuar!");
    // Leaving the type is refused, and the clerk is put on the payee bank.
    vcl::UserKey(c->tipo, vcl::VK_TAB);
    EXPECT_EQ(m.ActiveControl(), c->bancoForn);
  });
}

// ------------------------------------------------------------------------------ reader

TEST(ComPort, SettingsPacketsAndLampOverAPseudoTerminal) {
  testsupport::TerminalPar terminal;
  vcl::TComPort porta(nullptr);
  vcl::TComDataPacket pacotes(nullptr);
  vcl::TComLed lampada(nullptr);
  pacotes.SetComPort(&porta);
  pacotes.StopString = "\r\n";
  pacotes.MaxBufferSize = 64;
  std::vector<std::string> recebidos;
  pacotes.OnPacket = [&](vcl::TObject*, const std::string& p) { recebidos.push_back(p); };
  std::vector<bool> estados;
  lampada.OnChange = [&](vcl::TObject*, bool aceso) { estados.push_back(aceso); };
  lampada.SetComPort(&porta);
  EXPECT_EQ(porta.Port(), "COM2");
  EXPECT_EQ(porta.BaudRate(), vcl::br9600);
  EXPECT_EQ(porta.FlowControl(), vcl::fcHardware);
  porta.SetPort(terminal.Escravo() + "-nada");
  EXPECT_THROW(porta.Open(), rtl::Exception);
  EXPECT_FALSE(porta.Connected());
  porta.SetPort(terminal.Escravo());
  porta.SetBaudRate(vcl::br19200);
  porta.SetDataBits(vcl::dbSeven);
  porta.SetStopBits(vcl::sbTwoStopBits);
  porta.SetParity(vcl::prEven);
  porta.SetFlowControl(vcl::fcNone);
  porta.Open();
  ASSERT_TRUE(porta.Connected());
  EXPECT_TRUE(lampada.Lit());
  const termios t = terminal.Atributos();
  EXPECT_EQ(cfgetispeed(&t), static_cast<speed_t>(B19200));
  // A pseudo-terminal keeps the rate and the flow control; it has no data, stop or parity bits.
  EXPECT_FALSE(t.c_cflag & CRTSCTS);
  porta.SetParity(vcl::prSpace);
  porta.SetFlowControl(vcl::fcHardware);
  EXPECT_TRUE(terminal.Atributos().c_cflag & CRTSCTS);
  // Packets end at CR LF, also split across reads and several in one.
  terminal.Envia("123\r\n45");
  ASSERT_TRUE(testsupport::ProcessaAte([&] { return recebidos.size() == 1; }));
  terminal.Envia("6\r\n7\r\n");
  ASSERT_TRUE(testsupport::ProcessaAte([&] { return recebidos.size() == 3; }));
  EXPECT_EQ(recebidos, (std::vector<std::string>{"123", "456", "7"}));
  // Bytes that never end are kept to the limit, the oldest given up.
  terminal.Envia(std::string(500, 'x') + "fim");
  ASSERT_TRUE(testsupport::ProcessaAte([&] { return pacotes.Buffer().size() >= 64; }));
  EXPECT_EQ(pacotes.Buffer().size(), 64u);
  terminal.Envia("\r\n");
  ASSERT_TRUE(testsupport::ProcessaAte([&] { return recebidos.size() == 4; }));
  EXPECT_EQ(recebidos[3], std::string(61, 'x') + "fim");
  porta.Close();
  EXPECT_FALSE(lampada.Lit());
  EXPECT_EQ(estados, (std::vector<bool>{true, false}));
}

class LeitorModalidade : public SlipModalidade {
 protected:
  void Parametro(const std::string& porta, int baud, double parada, const char* paridade,
                 const char* fluxo) {
    Exec("INSERT INTO ZELTA_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, TIPO_LEITOR,"
         " PORTA_LEITOR, BITS_SEGUNDOS_LEITOR, BITS_DADOS_LEITOR, BITS_PARADA_LEITOR,"
         " PARIDADE_LEITOR, CONTROLE_FLUXO_LEITOR) VALUES (:C, :E, 'S', :P, :B, 8, :S, :PA, :F)",
         {{"C", EmpresaAtual()}, {"E", rtl::AnsiUpperCase(NomeEstacao())}, {"P", porta},
          {"B", baud}, {"S", parada}, {"PA", std::string(paridade)}, {"F", std::string(fluxo)}});
  }
  // Sends a scan and waits for the edit to show it.
  static void Le(testsupport::TerminalPar& t, const std::string& bytes,
                 std::function<bool()> pronto) {
    t.Envia(bytes);
    EXPECT_TRUE(testsupport::ProcessaAte(pronto)) << bytes;
  }
};

// A run that never ends keeps its last bytes however the port's reads split it, the end string
// arriving alone or with the run's last bytes.
TEST(ComPort, AnEndlessRunKeepsItsLastBytesHoweverTheReadsSplitIt) {
  const std::string corrida = std::string(500, 'x') + "fim\r\n";
  for (std::size_t pedaco :
       {corrida.size(), std::size_t{64}, std::size_t{10}, corrida.size() - 2}) {
    SCOPED_TRACE(pedaco);
    vcl::TDivisorPacotes d;
    d.StopString = "\r\n";
    d.MaxBufferSize = 64;
    std::vector<std::string> pacotes;
    for (std::size_t i = 0; i < corrida.size(); i += pedaco)
      for (const std::string& p : d.Alimenta(corrida.substr(i, pedaco))) pacotes.push_back(p);
    EXPECT_EQ(pacotes, std::vector<std::string>{std::string(61, 'x') + "fim"});
    EXPECT_TRUE(d.Buffer().empty());
  }
}

TEST_F(LeitorModalidade, WithoutAParameterRowThePortStaysClosedSilently) {
  const std::int64_t id = Modalidade(341, "31", boleto);
  Modifica(id, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery&) {
    EXPECT_FALSE(m.ComPortLeitor->Connected());
    ASSERT_EQ(m.lampadas.size(), 16u);
    for (const auto& l : m.lampadas) {
      EXPECT_FALSE(l.lampada->Lit());
      EXPECT_EQ(l.legenda->Caption(), l.legenda->Name() == "lblCodBarBrd"
                                          ? "Leitor CodBar desativado"
                                          : "Leitor CodBar")
          << l.legenda->Name();
    }
    EXPECT_TRUE(m.B_Leitor->Enabled());
  });
}

TEST_F(LeitorModalidade, ScansGoIntoTheEditOfThePayingBankAndItsForm) {
  testsupport::TerminalPar terminal;
  // A pseudo-terminal has no parity bit: the parity words are seen on the absent port below.
  Parametro(terminal.Escravo(), 115200, 3, "Nenhum", "Hardware");
  const std::int64_t id = Modalidade(341, "31", boleto);
  Modifica(id, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
    vcl::TComPort* p = m.ComPortLeitor;
    ASSERT_TRUE(p->Connected());
    EXPECT_EQ(p->Port(), terminal.Escravo());
    EXPECT_EQ(p->BaudRate(), vcl::br9600);  // 115200 is no rate of the list
    EXPECT_EQ(p->StopBits(), vcl::sbTwoStopBits);
    EXPECT_EQ(p->Parity(), vcl::prNone);
    EXPECT_EQ(p->FlowControl(), vcl::fcHardware);
    EXPECT_EQ(m.ComDataPacketLeitor->StopString, "\r\n");
    for (const auto& l : m.lampadas) EXPECT_EQ(l.legenda->Caption(), "Leitor CodBar ativado");
    testsupport::Screenshot(m, "modalidade-leitor");
    // Itaú: trimmed into the slip edit; nothing is checked or cut until the clerk confirms.
    TControlesBoleto* itau = m.Boleto(341);
    Le(terminal, "  " + kBarra + " \r\n", [&] { return itau->codBar->Text() == kBarra; });
    EXPECT_TRUE(q.FieldByName("MOEDA")->IsNull());
    // Santander: "11" fills the bills barcode, "30" the slip's.
    q.FieldByName("CODIGO_BANCO_MODALIDADE")->SetValue(33);
    q.FieldByName("MODALIDADE_PAGAMENTO")->SetAsString("11");
    vcl::TDBEdit* contas = m.Banco(33)->codBarContas;
    Le(terminal, "836400000011\r\n", [&] { return contas->Text() == "836400000011"; });
    q.FieldByName("MODALIDADE_PAGAMENTO")->SetAsString("30");
    Le(terminal, kBarraSantander + "\r\n",
       [&] { return m.Boleto(33)->codBar->Text() == kBarraSantander; });
    // Bradesco by its layout.
    q.FieldByName("CODIGO_BANCO_MODALIDADE")->SetValue(237);
    q.FieldByName("MODALIDADE_PAGAMENTO")->SetAsString("31");
    m.leiaute_pagfor = "CNAB 240";
    Le(terminal, "111\r\n", [&] { return m.Boleto(237, lqCnab240)->codBar->Text() == "111"; });
    m.leiaute_pagfor = "";
    Le(terminal, "222\r\n", [&] { return m.Boleto(237, lqPagfor)->codBar->Text() == "222"; });
    // No paying bank: the clerk is told, once per scan.
    q.FieldByName("CODIGO_BANCO_MODALIDADE")->SetValue(rtl::Variant());
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Informe o Banco da Modalidade para Ler o Codbar!");
    terminal.Envia("333\r\n");
    EXPECT_TRUE(testsupport::ProcessaAte([&] { return dialogos.Pending() == 0; }));
    // Garbage without an end is kept bounded, then refused by the slip's own check.
    q.FieldByName("CODIGO_BANCO_MODALIDADE")->SetValue(341);
    terminal.Envia(std::string(3000, '\x7f'));
    EXPECT_TRUE(testsupport::ProcessaAte(
        [&] { return m.ComDataPacketLeitor->Buffer().size() == m.ComDataPacketLeitor->MaxBufferSize; }));
    Le(terminal, "\r\n", [&] { return m.ComDataPacketLeitor->Buffer().empty(); });
    vcl::UserKey(itau->codBar, vcl::VK_END);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, kTamanhoBarra);
    vcl::UserKey(itau->codBar, vcl::VK_TAB);  // refused: the clerk stays
    EXPECT_TRUE(q.FieldByName("MOEDA")->IsNull());
    // The set-up button: another port now, the parameter row's again at the next show.
    testsupport::TerminalPar outro;
    dialogos.Modal("ConfiguraPortaSerial", [&](vcl::TForm& f) {
      auto& d = dynamic_cast<vcl::TComPortSetupForm&>(f);
      maos::Sobre(d.edPorta, outro.Escravo());
      vcl::UserClick(d.btnOK);
    });
    vcl::UserClick(m.B_Leitor);
    EXPECT_TRUE(p->Connected());
    EXPECT_EQ(p->Port(), outro.Escravo());
    m.FormShow(nullptr);
    EXPECT_EQ(p->Port(), terminal.Escravo());
    EXPECT_TRUE(p->Connected());
  });
}

TEST_F(LeitorModalidade, APortThatCannotBeOpenedIsToldAndTheWindowWorksWithoutIt) {
  Parametro("/dev/null-leitor-ausente", 19200, 1.5, "nenhum", "Xon");
  const std::int64_t id = Modalidade(341, "31", boleto);
  Modifica(
      id,
      [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery&) {
        vcl::TComPort* p = m.ComPortLeitor;
        EXPECT_FALSE(p->Connected());
        EXPECT_EQ(m.lampadas[0].legenda->Caption(), "Leitor CodBar desativado");
        // The settings were taken before the port refused to open.
        EXPECT_EQ(p->BaudRate(), vcl::br19200);
        EXPECT_EQ(p->StopBits(), vcl::sbOne5StopBits);
        EXPECT_EQ(p->Parity(), vcl::prSpace);  // the words are compared as written
        EXPECT_EQ(p->FlowControl(), vcl::fcHardware);  // an unknown word keeps it
      },
      [&] {
        dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                        "Problemas ao abrir conexão com o leitor de CodBar!\nVerifique as suas"
                        " configurações no cadastro de parâmetros ou no botão \"Leitor\" desta"
                        " Tela!");
      });
}

// ------------------------------------------------------------------------------ demo

class DemoCodBar : public testsupport::DemoDatabaseTest {};

TEST_F(DemoCodBar, BradescosDefaultTypeCutsAKnownSlipAndTheFinanceDeskHasAReader) {
  const rtl::Variant tipo = hostdb::Scalar(db(),
      "SELECT ID_TIPO_CODBAR FROM ZELTA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = 237"
      " AND CODIGO_BARRA_PADRAO = 1");
  ASSERT_FALSE(tipo.IsNull());
  data::TQuery q(&db());
  q.SetSQLText("SELECT NOME_CAMPO, DESCRICAO, POSICAO, TAMANHO FROM ZELTA_FIN.V_CONFIG_BOLETO"
               " WHERE ID_TIPO_CODBAR = :T AND TIPO = 0 ORDER BY ORDEM");
  q.ParamByName("T")->SetValue(tipo);
  q.Open();
  std::vector<TCampoBoleto> campos;
  for (; !q.Eof(); q.Next())
    campos.push_back({q.FieldByName("NOME_CAMPO")->AsString(), q.FieldByName("DESCRICAO")->AsString(),
                      static_cast<int>(q.FieldByName("POSICAO")->AsInteger()),
                      static_cast<int>(q.FieldByName("TAMANHO")->AsInteger())});
  const TCorte corte = std::get<TCorte>(CortaCodBar(campos, kBarra));
  std::map<std::string, std::string> colunas(corte.colunas.begin(), corte.colunas.end());
  EXPECT_EQ(colunas["CODIGO_BANCO"], "237");
  EXPECT_EQ(colunas["DIGITO_CODIGO_BARRA"], "1");
  EXPECT_EQ(colunas["FATOR_VENCIMENTO"], "1000");
  EXPECT_DOUBLE_EQ(*ValorEmCentavos(colunas["VALOR_DOCUMENTO"]), 123.45);
  EXPECT_EQ(colunas["CAMPO_LIVRE"], "1234567890123456789012345");
  EXPECT_EQ(hostdb::Scalar(db(), "SELECT PORTA_LEITOR FROM ZELTA_PCP.PARAMETRO_BALANCA WHERE ESTACAO = :E",
                   {{"E", std::string(hostdb::kEstacaoLeitorDemo)}})
                .AsString(),
            "/dev/ttyUSB0");
}

}  // namespace
