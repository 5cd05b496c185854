// Payment modalities of a payable: every check a row passes before it is posted, by paying
// bank; what the list proposes and allows after it opens; PIX keys as typed and left; the
// layout and entry-form tables; and the modality window with its supplier-register update.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <variant>
#include <string>
#include <tuple>
#include <vector>

#include "finance/payables/CodBarFebraban.h"
#include "finance/payables/TabelasConsultaModalidade.h"
#include "finance/payables/LeiauteModalidade.h"
#include "finance/payables/RegrasModalidade.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "frame/routines/Rotinas.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/routines/U_ZELTA.h"
#include "hostdb/Demo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Simulate.h"
#include "tests/finance/Maos.h"
#include "tests/finance/payables/TituloPagarDetalheFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using namespace modalidade_pagar;
using vcl::DialogKind;

// ------------------------------------------------------------------------------ plain rules

TEST(RegrasModalidade, PayeeDocumentsFollowThePublishedCheckDigits) {
  EXPECT_TRUE(CpfValido("111.444.777-35"));
  EXPECT_TRUE(CpfValido("11144477735"));
  EXPECT_FALSE(CpfValido("111.444.777-36"));
  EXPECT_FALSE(CpfValido("11111111111"));
  EXPECT_FALSE(CpfValido("1114447773"));
  EXPECT_TRUE(CnpjValido("11.222.333/0001-81"));
  EXPECT_FALSE(CnpjValido("11.222.333/0001-82"));
  EXPECT_FALSE(CnpjValido("11144477735"));  // a CPF is no CNPJ
  EXPECT_FALSE(CnpjValido("1122233300018A"));
}

TEST(RegrasModalidade, BradescoDigitsWriteAPForARemainderOfOne) {
  struct Caso {
    const char* numero;
    const char* digito;
  };
  // Weights 2 to 7 from the right; remainder 0 gives "0", 1 gives "P", else 11 - remainder.
  for (const Caso& c : {Caso{"0123456", "0"}, Caso{"0006", "P"}, Caso{"1234", "3"},
                        Caso{"1234567", "4"}, Caso{"0000023", "P"}, Caso{"5", "1"}})
    EXPECT_EQ(DigitoBradesco(c.numero), c.digito) << c.numero;
  // The frame's routine keeps its "0" for the other callers.
  EXPECT_EQ(DigitoAgenciaConta("0006"), "0");
  EXPECT_THROW(DigitoBradesco("12-3"), rtl::EConvertError);
}

TEST(RegrasModalidade, PixKeysAsTypedAndLeft) {
  std::string chave;
  for (char c : std::string("1a1-9")) chave = DigitaChavePix("01", chave, c);
  EXPECT_EQ(chave, "+55119");
  for (char c : std::string("123456789012")) chave = DigitaChavePix("01", chave, c);
  EXPECT_EQ(chave.size(), 14u);  // a phone key stops at 14
  EXPECT_EQ(DigitaChavePix("03", "123", 'x'), "123");
  EXPECT_EQ(DigitaChavePix("02", "ana", '@'), "ana@");
  EXPECT_EQ(TamanhoChavePix("02"), 77);
  EXPECT_EQ(TamanhoChavePix(""), 40);

  EXPECT_EQ(MaiusculasPix("compras@empresa.com"), "COMPRAS@EMPRESA.COM");
}

// Each key type, valid and not, left in its editor and saved on an Itaú PIX row: a key is paid to
// whoever holds it, so a CPF or CNPJ with wrong check digits is refused like a malformed key.
TEST(RegrasModalidade, PixKeysOfEveryTypeAreCheckedOnLeavingAndOnSaving) {
  const char* const tamanho = "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!";
  const char* const cpf = "O CPF informado na Chave PIX é inválido: os dígitos verificadores";
  const char* const cnpj = "O CNPJ informado na Chave PIX é inválido: os dígitos verificadores";
  const char* const email = "O padrão do Tipo Chave E-mail está incorreto";
  const char* const telefone = "Tipo Chave Telefone precisa conter +55, o DDD e os 9 dígitos";
  const char* const aleatoria = "Tipo Chave Aleatória precisa conter os 36 caracteres da chave";
  struct Caso {
    const char* tipo;
    const char* chave;
    const char* mensagem;  // nullptr: accepted
  };
  for (const Caso& c : {
           Caso{"03", "11144477735", nullptr},
           Caso{"03", "52998224725", nullptr},
           Caso{"03", "11144477736", cpf},  // second check digit
           Caso{"03", "11144477725", cpf},  // first check digit
           Caso{"03", "52998224752", cpf},  // the digits swapped
           Caso{"03", "11111111111", cpf},  // one repeated digit is no registration
           Caso{"03", "11222333000181", nullptr},
           Caso{"03", "04252011000110", nullptr},
           Caso{"03", "11222333000182", cnpj},
           Caso{"03", "11222333000171", cnpj},
           Caso{"03", "00000000000000", cnpj},
           Caso{"03", "123456789012", tamanho},
           Caso{"02", "compras@empresa.com", nullptr},
           Caso{"02", "PIX@CURTUME.COM.BR", nullptr},
           Caso{"02", "compras.empresa.com", email},
           Caso{"02", "@empresa.com", email},
           Caso{"02", "compras@empresa", email},
           Caso{"02", "compras@@empresa.com", email},
           Caso{"02", "com pras@empresa.com", email},
           Caso{"01", "+5511999998888", nullptr},
           Caso{"01", "+55119", telefone},
           Caso{"01", "5511999998888", telefone},
           Caso{"01", "+551199999888A", telefone},
           Caso{"04", "123e4567-e89b-12d3-a456-426614174000", nullptr},
           Caso{"04", "123E4567-E89B-12D3-A456-426614174000", nullptr},  // as stored
           Caso{"04", "a1b2-c3d4", aleatoria},
           Caso{"04", "qualquer coisa", aleatoria},
           Caso{"04", "123e4567e89b12d3a456426614174000", aleatoria},
           Caso{"04", "123e4567-e89b-12d3-a456-42661417400g", aleatoria},
       }) {
    const auto saida = ChecaChavePix(c.tipo, c.chave);
    TLinhaPix linha;
    linha.banco = 341;
    linha.modalidade = "45";
    linha.tipoChave = c.tipo;
    linha.chave = c.chave;
    linha.servico = "20";
    const auto gravacao = ChecaLinhaPix(linha);
    for (const auto& r : {saida, gravacao}) {
      if (!c.mensagem) {
        EXPECT_FALSE(r) << c.tipo << " " << c.chave << ": " << (r ? r->texto : "");
        continue;
      }
      ASSERT_TRUE(r) << c.tipo << " " << c.chave;
      EXPECT_NE(r->texto.find(c.mensagem), std::string::npos) << c.chave << ": " << r->texto;
      EXPECT_EQ(r->tipo, vcl::mtError);
    }
  }
  // An empty key is left freely; the save asks for it.
  EXPECT_FALSE(ChecaChavePix("03", ""));
  EXPECT_FALSE(ChecaChavePix("04", "  "));
}

TEST(LeiauteModalidade, EntryFormsAndPagesAreOneTable) {
  // Bradesco CNAB 240 "Tributo - IPVA" gives "25" and the Ipva page.
  const auto cnab = FormasDoBanco(237, lqCnab240);
  ASSERT_EQ(cnab.size(), 33u);
  EXPECT_EQ(std::string(cnab[31]->legenda), "Tributo - IPVA\t");
  EXPECT_EQ(std::string(cnab[31]->codigo), "25");
  EXPECT_EQ(std::string(cnab[0]->codigo), "99");
  EXPECT_EQ(LeiauteDaModalidade(237, lqCnab240, "25")->pagina, pgIpva);
  EXPECT_EQ(LeiauteDaModalidade(237, lqCnab240, "99"), nullptr);  // no page for it
  struct Caso {
    int banco;
    int leiaute;
    const char* codigo;
    TPagina pagina;
    bool favorecido, dados;
  };
  for (const Caso& c : {Caso{1, lqQualquer, "16", pgTributo, false, false},
                        Caso{1, lqQualquer, "11", pgLiquidacao, true, false},
                        Caso{33, lqQualquer, "11", pgContas, true, true},
                        Caso{341, lqQualquer, "45", pgPix, true, true},
                        Caso{341, lqQualquer, "22", pgTributo, true, false},
                        Caso{356, lqQualquer, "27", pgIpva, false, false},
                        Caso{409, lqQualquer, "07", pgTributo, true, false},
                        Caso{745, lqQualquer, "081", pgLiquidacao, true, true},
                        Caso{237, lqPagfor, "07", pgDoc, true, true},
                        Caso{237, lqPagfor, "30", pgDda, true, true}}) {
    const TLeiautePagina* l = LeiauteDaModalidade(c.banco, c.leiaute, c.codigo);
    ASSERT_TRUE(l) << c.banco << " " << c.codigo;
    EXPECT_EQ(l->pagina, c.pagina) << c.banco << " " << c.codigo;
    EXPECT_EQ(l->favorecido, c.favorecido) << c.banco << " " << c.codigo;
    EXPECT_EQ(l->dadosFavorecido, c.dados) << c.banco << " " << c.codigo;
  }
  EXPECT_STREQ(LeiauteDaModalidade(237, lqPagfor, "07")->legenda, "TED CIP");
  EXPECT_EQ(std::string(FormasDoBanco(745, lqQualquer)[2]->codigo), "073");
  EXPECT_EQ(std::string(AbaDoBanco(237, "")->nome), "TabBradesco");
  EXPECT_EQ(std::string(AbaDoBanco(237, "CNAB 240")->nome), "TabBradescoCNAB240");
  EXPECT_EQ(AbaDoBanco(275, ""), nullptr);
}

// ------------------------------------------------------------------------------ on the detail

class ModalidadeTituloPagar : public DetalheTituloPagarTest {
 protected:
  ModalidadeTituloPagar() {
    Exec("UPDATE ZELTA_FIN.PARAMETROS SET ALTERA_TITULO_PAGAR = 1");
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET VALIDAR_CNPJ_CPF = 0");
    for (auto [codigo, nome] :
         {std::pair{1, "Banco do Brasil"}, {33, "Santander"}, {41, "Banrisul"}, {237, "Bradesco"},
          {341, "Itaú"}, {356, "Real"}, {399, "HSBC"}, {409, "Unibanco"}, {422, "Safra"},
          {637, "Sofisa"}, {745, "Citibank"}, {756, "Sicoob"}})
      // Every paying bank has its payment layout; Bradesco's starts as Pagfor.
      Exec("INSERT INTO ZELTA_FIN.BANCO (CODIGO_BANCO, NOME, REMESSA_PAGAMENTO_ELETRONICO,"
           " LEIAUTE_PAGFOR) VALUES (:C, :N, 1, :L)",
           {{"C", codigo}, {"N", std::string(nome)},
            {"L", std::string(codigo == 237 ? "PAGFOR" : "CNAB 240")}});
    Exec("UPDATE ZELTA_MAT.FORNECEDOR SET CGC = '11222333000181', TIPO_PESSOA = 'J',"
         " CODIGO_BANCO = 341, CODIGO_AGENCIA = '1500', DIGITO_AGENCIA = '1',"
         " CONTA_CORRENTE_FORNECEDOR = 45678, DIGITO_CONTA_CORRENTE = '9'"
         " WHERE CODIGO_FORNECEDOR = 10");
    titulo = Titulo({.numero = "MP-1", .valor = 1000});
  }
  std::int64_t Modalidade(std::int64_t t, int banco, const char* codigo, double valor,
                          const char* retorno = nullptr, bool paga = false) {
    const std::int64_t id = hostdb::NextVal(db(), "ZELTA_FIN.SQ_TITULO_PAGAR_MODALIDADE");
    Exec("INSERT INTO ZELTA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE,"
         " SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO,"
         " DESCRICAO_MODALIDADE, VALOR, CODIGO_INDICE) VALUES (:I, :T, :B, :M, 'X', :V, 1)",
         {{"I", id}, {"T", t}, {"B", banco}, {"M", std::string(codigo)}, {"V", valor}});
    if (retorno)
      Exec("INSERT INTO ZELTA_FIN.ITEM_PAGAMENTO_ELETRONICO (ID_ITEM_PAGAMENTO_ELETRONICO,"
           " SEQUENCIAL_TITULO_PAGAR, RETORNO, ID_TITULO_PAGAR_MODALIDADE)"
           " VALUES (ZELTA_FIN.SQ_ITEM_PAGAMENTO_ELETRONICO.NEXTVAL, :T, :R, :I)",
           {{"T", t}, {"R", std::string(retorno)}, {"I", id}});
    if (paga) Pagamento(t, valor, id);
    return id;
  }
  void Pagamento(std::int64_t t, double valor, rtl::Variant modalidade) {
    const std::int64_t mov = hostdb::NextVal(db(), "ZELTA_FIN.SQ_MOVIMENTO_BANCARIO");
    Exec("INSERT INTO ZELTA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, ESPECIE,"
         " DOCUMENTO, DATA, SITUACAO) VALUES (:M, 'TED', 'P', :D, 'C')",
         {{"M", mov}, {"D", hoje - 3}});
    Exec("INSERT INTO ZELTA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR,"
         " SEQUENCIAL_MOVIMENTO_BANCARIO, ID_TITULO_PAGAR_MODALIDADE, DATA_PAGAMENTO, VALOR,"
         " CODIGO_TIPO_BAIXA, USUARIO, DATA_CRIACAO)"
         " VALUES (ZELTA_FIN.SQ_PAGAMENTO_TITULO.NEXTVAL, :T, :M, :MOD, :D, :V, 'DIN', 'CAIXA', :D)",
         {{"T", t}, {"M", mov}, {"MOD", modalidade}, {"D", hoje - 3}, {"V", valor}});
  }
  std::int64_t Gravadas(std::int64_t t) {
    return Scalar("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_PAGAR_MODALIDADE"
                  " WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                  {{"T", t}})
        .AsInteger();
  }
  std::int64_t titulo = 0;
};

// One row posted on the detail's list: what it is given, and the refusal it must meet ("" when
// it passes).
struct CasoLinha {
  const char* nome;
  int banco;
  const char* codigo;
  std::function<void(data::TQuery&)> preenche;
  const char* recusa;
  std::function<void(data::TQuery&)> confere = nullptr;
  int validar = 0;
  const char* leiaute = "";
};

void Define(data::TQuery& q, const char* campo, const rtl::Variant& v) {
  q.FieldByName(campo)->SetValue(v);
}
std::string Texto(data::TQuery& q, const char* campo) {
  const rtl::Variant v = q.FieldByName(campo)->Value();
  return v.IsNull() ? "" : v.AsString();
}

TEST_F(ModalidadeTituloPagar, EachRowIsCheckedByItsBankBeforeItIsPosted) {
  using Q = data::TQuery;
  auto s = [](const char* t) { return rtl::Variant(std::string(t)); };
  auto pix = [s](Q& q) {
    Define(q, "TIPO_CHAVE", s("01"));
    Define(q, "CHAVE_PIX", s("+5511999998888"));
    Define(q, "FINALIDADE_DOC", s("01"));
    Define(q, "TIPO_CONTA", rtl::Variant());
  };
  auto pessoa = [s](const char* tipo, const char* doc) {
    return [=](Q& q) {
      Define(q, "RAZAO_SOCIAL_FAVORECIDO", s("Curtume Sul Ltda"));
      Define(q, "TIPO_PESSOA_FAVORECIDO", s(tipo));
      Define(q, "CNPJ_CPF_FAVORECIDO", s(doc));
    };
  };
  auto contas = [s](bool barra, bool vence, bool paga) {
    return [=](Q& q) {
      if (barra) Define(q, "CODIGO_BARRA_BOLETO", s("83640000001150000050100000000000000000000000"));
      if (vence) Define(q, "DATA_VENCIMENTO_BOLETO", 46100.0);
      Define(q, "DATA_PAGAMENTO_BOLETO", paga ? rtl::Variant(46100.0) : rtl::Variant(0.0));
    };
  };
  auto banco = [](double b) { return [=](Q& q) { Define(q, "CODIGO_BANCO_FORNECEDOR", b); }; };
  const char* cnpj = "CNPJ do Favorecido inválido !";
  const std::vector<CasoLinha> casos = {
      {"legal person with a CPF", 237, "01", pessoa("J", "11144477735"), cnpj, nullptr, 1},
      {"natural person with a CPF", 237, "01", pessoa("F", "11144477735"), ""},
      {"bad CPF", 237, "01", pessoa("F", "11144477736"), "CPF do Favorecido inválido !", nullptr, 1},
      {"legal person with its CNPJ", 237, "01", pessoa("J", "11.222.333/0001-81"), "", nullptr, 1},
      {"documents not checked", 237, "01", pessoa("J", "11144477735"), "", nullptr, 0},
      {"Real tax form exempt", 356, "16", pessoa("J", "11144477735"), "", nullptr, 1},
      {"Real credit checked", 356, "01", pessoa("J", "11144477735"), cnpj, nullptr, 1},
      {"Banco do Brasil bill exempt", 1, "11", pessoa("J", "11144477735"), "", nullptr, 1},
      {"PIX at Bradesco without account type", 237, "45", pix,
       "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios"},
      {"PIX at Itaú without account type", 341, "45", pix, ""},
      {"PIX account type written with two digits", 341, "45",
       [&](Q& q) {
         pix(q);
         Define(q, "TIPO_CONTA", s("1"));
       },
       "", [](Q& q) { EXPECT_EQ(Texto(q, "TIPO_CONTA"), "01"); }},
      {"PIX key type without key", 341, "45",
       [&](Q& q) {
         pix(q);
         Define(q, "CHAVE_PIX", rtl::Variant());
       },
       "O tipo de chave está marcado, necessário informar a chave pix."},
      {"PIX QR code at Bradesco without account type", 237, "47",
       [s](Q& q) {
         Define(q, "PIX_QRCODE", s("00020126"));
         Define(q, "FINALIDADE_DOC", s("01"));
         Define(q, "TIPO_CONTA", rtl::Variant());
       },
       "Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço"},
      {"more than the title", 237, "01", [](Q& q) { Define(q, "VALOR", 1000.01); },
       "O valor a pagar não pode ser maior que o valor do título!"},
      {"exactly the title", 237, "01", [](Q& q) { Define(q, "VALOR", 1000.0); }, ""},
      {"slip of the updated value", 237, "01", [](Q& q) { Define(q, "VALOR_DOCUMENTO", 1010.0); },
       ""},
      {"slip of another value", 237, "01", [](Q& q) { Define(q, "VALOR_DOCUMENTO", 990.0); },
       "Atenção! O valor aberto do título é diferente do valor contido na linha digitável"},
      {"slip of Santander not compared", 237, "01",
       [](Q& q) {
         Define(q, "VALOR_DOCUMENTO", 990.0);
         Define(q, "CODIGO_BANCO_FORNECEDOR", 33.0);
       },
       ""},
      {"Bradesco account with a hyphen", 237, "31",
       [s](Q& q) {
         Define(q, "CODIGO_BANCO_FORNECEDOR", 237.0);
         Define(q, "CONTA_CORRENTE_FORNECEDOR", s("1234-5"));
       },
       "Atenção! A Conta Corrente informada(1234-5) possui caracteres especiais."},
      {"Bradesco account gets Bradesco's digits", 237, "31",
       [s](Q& q) {
         Define(q, "CODIGO_BANCO_FORNECEDOR", 237.0);
         Define(q, "CODIGO_AGENCIA_FORNECEDOR", s("1234"));
         Define(q, "CONTA_CORRENTE_FORNECEDOR", s("23"));
       },
       "",
       [](Q& q) {
         EXPECT_EQ(Texto(q, "DIGITO_AGENCIA_FORNECEDOR"), "3");
         EXPECT_EQ(Texto(q, "DIGITO_CONTA_FORNECEDOR"), "P");
       }},
      {"no paying bank", 0, "01", nullptr, "É necessário informar o Banco! "},
      {"HSBC credit to another bank", 399, "01", banco(237),
       "Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco"},
      {"HSBC credit at HSBC", 399, "01", banco(399), ""},
      {"HSBC DOC to HSBC", 399, "03", banco(399),
       "Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes"},
      {"HSBC DOC to another bank", 399, "03", banco(237), ""},
      {"Unibanco credit elsewhere", 409, "02", banco(237),
       "Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!."},
      {"Santander credit loses its barcode", 33, "01",
       [s](Q& q) { Define(q, "CODIGO_BARRA_BOLETO", s("123")); }, "",
       [](Q& q) { EXPECT_EQ(Texto(q, "CODIGO_BARRA_BOLETO"), ""); }},
      {"Santander slip keeps its barcode", 33, "31",
       [s](Q& q) { Define(q, "CODIGO_BARRA_BOLETO", s("123")); }, "",
       [](Q& q) { EXPECT_EQ(Texto(q, "CODIGO_BARRA_BOLETO"), "123"); }},
      {"CNAB 240 bill without barcode", 237, "11", contas(false, true, true),
       "Atenção! É obrigatório o preenchimento do código de barras.", nullptr, 0, "CNAB 240"},
      {"CNAB 240 bill without due date", 237, "11", contas(true, false, true),
       "Atenção! É obrigatório o preenchimento da data vencimento", nullptr, 0, "CNAB 240"},
      {"CNAB 240 bill with a zero payment date", 237, "11", contas(true, true, false),
       "Atenção! É obrigatório o preenchimento da data pagamento", nullptr, 0, "CNAB 240"},
      {"CNAB 240 bill complete", 237, "11", contas(true, true, true), "",
       [](Q& q) { EXPECT_EQ(q.FieldByName("CODIGO_BANCO")->AsInteger(), 237); }, 0, "CNAB 240"},
      {"Pagfor bill not required", 237, "11", contas(false, false, false), ""},
      {"SICOOB bill without barcode", 756, "11", contas(false, true, true),
       "Atenção! É obrigatório o preenchimento do código de barras."},
      {"SICOOB bill without due date", 756, "11", contas(true, false, true),
       "Atenção! É obrigatório o preenchimento da data vencimento"},
      {"SICOOB bill without payment date", 756, "11", contas(true, true, false),
       "Atenção! É obrigatório o preenchimento da data pagamento"},
      {"SICOOB credit loses its tax fields", 756, "01",
       [s](Q& q) {
         Define(q, "NUMERO_REFERENCIA_TRIBUTO", s("REF-9"));
         Define(q, "ID_PARAMETRO_PAGAMENTO_INSS", 3.0);
       },
       "",
       [](Q& q) {
         EXPECT_EQ(Texto(q, "NUMERO_REFERENCIA_TRIBUTO"), "");
         EXPECT_TRUE(q.FieldByName("ID_PARAMETRO_PAGAMENTO_INSS")->IsNull());
       }},
  };
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    j.Define("VALOR_ATUALIZADO", 1010.0);
    data::TQuery& q = *j.Q_Titulo_Modalidade;
    for (const CasoLinha& c : casos) {
      SCOPED_TRACE(c.nome);
      Exec("UPDATE ZELTA.CONFIG_ZELTA SET VALIDAR_CNPJ_CPF = :V", {{"V", c.validar}});
      j.F_Modalidade->leiaute_pagfor = c.leiaute;
      q.Insert();
      Define(q, "CODIGO_BANCO_MODALIDADE", c.banco ? rtl::Variant(c.banco) : rtl::Variant());
      Define(q, "MODALIDADE_PAGAMENTO", std::string(c.codigo));
      Define(q, "VALOR", 100.0);
      if (c.preenche) c.preenche(q);
      if (*c.recusa) {
        dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.recusa);
        EXPECT_THROW(q.Post(), rtl::EAbort);
        EXPECT_EQ(q.State(), data::dsInsert);  // left for the clerk to mend
        q.Cancel();
      } else {
        q.Post();
        if (c.confere) c.confere(q);
        q.CancelUpdates();
      }
    }
  });
  EXPECT_EQ(Gravadas(titulo), 0);
}

TEST_F(ModalidadeTituloPagar, WhatWasPaidOutsideTheModalitiesIsNotOfferedAgain) {
  const std::int64_t parcial = Titulo({.numero = "MP-2", .valor = 1000});
  Pagamento(parcial, 600, {});
  Altera(parcial, [&](TF_Titulo_Pagar_Detalhe& j) {
    data::TQuery& q = *j.Q_Titulo_Modalidade;
    for (double valor : {400.01, 400.0}) {
      q.Insert();
      Define(q, "CODIGO_BANCO_MODALIDADE", 341);
      Define(q, "VALOR", valor);
      if (valor > 400) {
        dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                        "O valor a pagar não pode ser maior que o valor do título!");
        EXPECT_THROW(q.Post(), rtl::EAbort);
        q.Cancel();
      } else {
        q.Post();
        q.ApplyUpdates();
        q.CommitUpdates();
      }
    }
    // Covered: nothing more to add, and a second row of a cent is refused too.
    j.AbreModalidades();
    EXPECT_FALSE(j.SpeedButton1->Enabled());
    q.Insert();
    Define(q, "CODIGO_BANCO_MODALIDADE", 341);
    Define(q, "VALOR", 0.01);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "O valor a pagar não pode ser maior");
    EXPECT_THROW(q.Post(), rtl::EAbort);
    q.Cancel();
  });
  EXPECT_EQ(Gravadas(parcial), 1);
}

TEST_F(ModalidadeTituloPagar, TheListProposesWhatLiveUnpaidModalitiesLeaveAndWritesNothing) {
  Modalidade(titulo, 341, "01", 300);
  Modalidade(titulo, 341, "01", 200, "R");        // rejected: counts for nothing
  Modalidade(titulo, 341, "01", 100, "O", true);  // paid through the modality
  const rtl::Variant carteira =
      Scalar("SELECT VALOR_CARTEIRA FROM ZELTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T",
             {{"T", titulo}});
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    data::TQuery& q = *j.Q_Titulo_Modalidade;
    j.PageControl1->UserSelectTab(j.TabModalidade);
    ASSERT_EQ(q.RecordCount(), 3);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_TOTAL_LANCADO")->AsFloat(), 600);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_TOTAL_REJEITADO")->AsFloat(), 200);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_TOTAL_LIQUIDADO")->AsFloat(), 100);
    // The supplier's register fills the account the rows lack.
    EXPECT_EQ(q.FieldByName("CODIGO_BANCO_FORNECEDOR")->AsInteger(), 341);
    EXPECT_EQ(q.FieldByName("CONTA_CORRENTE_FORNECEDOR")->AsString(), "45678");
    EXPECT_TRUE(j.SpeedButton1->Enabled());
    EXPECT_FALSE(j.edtFavorecido->Enabled());  // the payee is fixed once modalities exist
    // Open 1000 less 400 live: the wallet value on the record only.
    EXPECT_DOUBLE_EQ(j.Num("VALOR_CARTEIRA"), 600);
    j.Define("VALOR_ATUALIZADO", 1000.0);
    q.Insert();
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR")->AsFloat(), 700);  // 1000 - (400 - 100)
    EXPECT_EQ(q.FieldByName("MODALIDADE_PAGAMENTO")->AsString(), "01");
    EXPECT_EQ(q.FieldByName("DESCRICAO_MODALIDADE")->AsString(), "Crédito Conta Corrente");
    EXPECT_EQ(q.FieldByName("TIPO_CONTA")->AsString(), "1");
    q.Cancel();
  });
  EXPECT_EQ(Scalar("SELECT VALOR_CARTEIRA FROM ZELTA_FIN.TITULO_PAGAR"
                   " WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                   {{"T", titulo}}),
            carteira);
  EXPECT_EQ(Gravadas(titulo), 3);
}

TEST_F(ModalidadeTituloPagar, AddIsOffWhenTheLiveModalitiesCoverTheTitle) {
  Modalidade(titulo, 341, "01", 700);
  Modalidade(titulo, 341, "01", 300);
  Modalidade(titulo, 341, "01", 50, "R");
  Exec("DELETE FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 11");
  const std::int64_t orfao = Titulo({.numero = "MP-3", .valor = 10});
  Exec("UPDATE ZELTA_FIN.TITULO_PAGAR SET CODIGO_FORNECEDOR = 11 WHERE SEQUENCIAL_TITULO_PAGAR = :T",
       {{"T", orfao}});
  Modalidade(orfao, 341, "01", 10);
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    EXPECT_EQ(j.Q_Titulo_Modalidade->RecordCount(), 3);
    EXPECT_FALSE(j.SpeedButton1->Enabled());
    EXPECT_DOUBLE_EQ(j.Num("VALOR_CARTEIRA"), 0);
    // A title whose supplier is gone lists no modality.
    j.Q_Titulo_Modalidade->Close();
    j.Q_Titulo_Modalidade->ParamByName("SEQUENCIAL_TITULO_PAGAR")->SetValue(orfao);
    j.Q_Titulo_Modalidade->Open();
    EXPECT_TRUE(j.Q_Titulo_Modalidade->IsEmpty());
  });
}

}  // namespace

namespace {

// The modality window as the tab's buttons open it.
class JanelaModalidade : public ModalidadeTituloPagar {
 protected:
  using Passo = std::function<void(TF_Titulo_Pagar_Detalhe_Modalidade&, data::TQuery&)>;
  // "&Modifica" on a stored row; what the step leaves unsaved is given up.
  void Modifica(TF_Titulo_Pagar_Detalhe& j, std::int64_t id, Passo passo) {
    j.AbreModalidades();
    ASSERT_TRUE(j.Q_Titulo_Modalidade->Locate("ID_TITULO_PAGAR_MODALIDADE", rtl::Variant(id)));
    Janela(j, std::move(passo));
    vcl::UserClick(j.SpeedButton2);
  }
  // "Ad&iciona": the new row gets its paying bank as the bank look-up will give it.
  void Adiciona(TF_Titulo_Pagar_Detalhe& j, int banco, Passo passo) {
    Janela(j, [banco, passo](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      q.FieldByName("CODIGO_BANCO_MODALIDADE")->SetValue(banco);
      const rtl::Variant leiaute =
          hostdb::Scalar(Database1(), "SELECT LEIAUTE_PAGFOR FROM ZELTA_FIN.BANCO WHERE CODIGO_BANCO = :B",
                         {{"B", banco}});
      m.leiaute_pagfor = leiaute.IsNull() ? "" : leiaute.AsString();
      m.MostraTabBanco();
      passo(m, q);
    });
    vcl::UserClick(j.SpeedButton1);
  }
  void Janela(TF_Titulo_Pagar_Detalhe& j, Passo passo) {
    dialogos.Modal("F_Titulo_Pagar_Detalhe_Modalidade", [&j, passo](vcl::TForm& f) {
      auto& m = dynamic_cast<TF_Titulo_Pagar_Detalhe_Modalidade&>(f);
      data::TQuery& q = *j.Q_Titulo_Modalidade;
      passo(m, q);
      if (f.ModalResult() != vcl::mrNone) return;
      if (q.Editing()) q.Cancel();
      q.CancelUpdates();
      f.SetModalResult(vcl::mrCancel);
    });
  }
  static std::vector<std::string> AbasVisiveis(vcl::TPageControl* p) {
    std::vector<std::string> abas;
    for (int i = 0; i < p->PageCount(); ++i)
      if (p->Pages(i)->TabVisible()) abas.push_back(p->Pages(i)->Name());
    return abas;
  }
  void Fornecedor(const std::string& sets) {
    Exec("UPDATE ZELTA_MAT.FORNECEDOR SET " + sets + " WHERE CODIGO_FORNECEDOR = 10");
  }
  std::int64_t Linhas() { return Scalar("SELECT COUNT(*) FROM ZELTA.LOG_ZELTA").AsInteger(); }
};

TEST_F(JanelaModalidade, EachBankShowsItsOwnTabPageAndPayeePanels) {
  struct Caso {
    int banco;
    const char* codigo;
    const char* leiaute;
    const char* aba;
    const char* pagina;  // active page's caption
    bool favorecido, dados;
  };
  const Caso casos[] = {
      {237, "07", nullptr, "TabBradesco", "TED CIP", true, true},
      {237, "25", "CNAB 240", "TabBradescoCNAB240", "Ipva", true, false},
      {1, "11", nullptr, "TabBrasil", "Liquidação de Títulos em Carteira de Cobrança", true, false},
      {1, "16", nullptr, "TabBrasil", "Tributo", false, false},
      {33, "17", nullptr, "TabSantander", "Tributos e Impostos SEM código de barras - X", false,
       false},
      {341, "45", nullptr, "TabItau", "Pix", true, true},
      {399, "31", nullptr, "TabHSBC",
       "Liquidação de Títulos em Carteira de Cobrança em outros Bancos", true, true},
      {356, "43", nullptr, "TabReal", "Crédito em Conta Corrente", true, true},
  };
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::to_string(c.banco) + " " + c.codigo);
      Exec("UPDATE ZELTA_FIN.BANCO SET LEIAUTE_PAGFOR = :L WHERE CODIGO_BANCO = 237",
           {{"L", std::string(c.leiaute ? c.leiaute : "PAGFOR")}});
      const std::int64_t id = Modalidade(titulo, c.banco, c.codigo, 10);
      Modifica(j, id, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery&) {
        EXPECT_EQ(AbasVisiveis(m.PageControl1), std::vector<std::string>{c.aba});
        TControlesBanco* b = m.BancoAtual();
        ASSERT_TRUE(b);
        EXPECT_EQ(b->tab->Name(), c.aba);
        ASSERT_TRUE(b->paginas->ActivePage());
        EXPECT_EQ(b->paginas->ActivePage()->Caption(), c.pagina);
        EXPECT_EQ(b->favorecido->Visible(), c.favorecido);
        EXPECT_EQ(b->favorecido->Visible() && b->dadosFavorecido->Visible(), c.dados);
      });
      Exec("DELETE FROM ZELTA_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE = :I",
           {{"I", id}});
    }
    // Banco do Brasil bill paying FGTS: the tax tab beside the settlement, its FGTS panel alone;
    // unticked, the tax tab goes and the service type is "98".
    const std::int64_t fgts = Modalidade(titulo, 1, "11", 10);
    Exec("UPDATE ZELTA_FIN.TITULO_PAGAR_MODALIDADE SET PAGAMENTO_FGTS = 1"
         " WHERE ID_TITULO_PAGAR_MODALIDADE = :I",
         {{"I", fgts}});
    Modifica(j, fgts, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      TControlesBanco* b = m.Banco(1);
      EXPECT_EQ(AbasVisiveis(b->paginas),
                (std::vector<std::string>{"Tab2TabBrasil", "Tab3TabBrasil"}));
      EXPECT_TRUE(b->paineisTributo["fgts"]->Visible());
      EXPECT_FALSE(b->paineisTributo["periodo"]->Visible());
      EXPECT_TRUE(b->fgts->Visible());
      vcl::UserClick(b->fgts);
      EXPECT_EQ(q.FieldByName("PAGAMENTO_FGTS")->AsInteger(), 0);
      EXPECT_EQ(AbasVisiveis(b->paginas), std::vector<std::string>{"Tab2TabBrasil"});
      EXPECT_EQ(Texto(q, "FINALIDADE_DOC"), "98");
      // A tax form: its own panels and period caption.
      b->forma->UserSelect(11);
      EXPECT_EQ(Texto(q, "MODALIDADE_PAGAMENTO"), "18");
      for (const char* p : {"periodo", "receita", "outras"})
        EXPECT_TRUE(b->paineisTributo[p]->Visible()) << p;
      for (const char* p : {"parcela", "ie", "divida", "fgts"})
        EXPECT_FALSE(b->paineisTributo[p]->Visible()) << p;
      EXPECT_EQ(b->lblExercicio->Caption(), "Exercício (MMAAAA)");
      EXPECT_FALSE(b->fgts->Visible());
    });
    // Small panels that follow the code.
    struct Painel {
      int banco;
      const char* codigo;
      std::function<vcl::TControl*(TF_Titulo_Pagar_Detalhe_Modalidade&)> controle;
      bool visivel;
    };
    auto obs = [](TF_Titulo_Pagar_Detalhe_Modalidade& m) { return m.pnlObservacao; };
    auto conta = [](TF_Titulo_Pagar_Detalhe_Modalidade& m) { return m.pnlTipoContaSantander; };
    auto filial = [](TF_Titulo_Pagar_Detalhe_Modalidade& m) { return m.pnlFilialCCCtb; };
    auto parcela = [](TF_Titulo_Pagar_Detalhe_Modalidade& m) { return m.pnlParcelaIpvaReal; };
    for (const Painel& p : {Painel{33, "01", obs, true}, Painel{33, "35", obs, false},
                            Painel{33, "16", obs, false}, Painel{33, "03", conta, true},
                            Painel{33, "05", conta, false}, Painel{745, "073", filial, true},
                            Painel{745, "072", filial, false}, Painel{356, "25", parcela, true},
                            Painel{356, "27", parcela, false}}) {
      const std::int64_t id = Modalidade(titulo, p.banco, p.codigo, 1);
      Modifica(j, id, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery&) {
        EXPECT_EQ(p.controle(m)->Visible(), p.visivel) << p.banco << " " << p.codigo;
      });
      Exec("DELETE FROM ZELTA_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE = :I",
           {{"I", id}});
    }
    // Unibanco with no code yet: the payment-order items are open.
    const std::int64_t unibanco = Modalidade(titulo, 409, "", 1);
    Modifica(j, unibanco, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery&) {
      EXPECT_TRUE(m.rgTipoServicoUnb->ItemEnabled(4));
      EXPECT_TRUE(m.rgTipoServicoUnb->ItemEnabled(5));
      EXPECT_FALSE(m.rgTipoServicoUnb->ItemEnabled(0));
      EXPECT_FALSE(m.rgCamaraCompensacaoUnb->ItemEnabled(2));
    });
    // Itaú's service types follow the code; the ninth by the rule that stands, later ones open.
    const std::int64_t concessionaria = Modalidade(titulo, 341, "13", 10);
    Modifica(j, concessionaria, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery&) {
      vcl::TDBRadioGroup* g = m.Banco(341)->servicoCredito;
      EXPECT_FALSE(g->ItemEnabled(0));  // "10" Dividendos
      EXPECT_TRUE(g->ItemEnabled(2));   // "20" Fornecedores
      EXPECT_TRUE(g->ItemEnabled(8));   // "80" Representantes Autorizados
      EXPECT_TRUE(g->ItemEnabled(9));   // "90" Benefícios
    });
  });
}

TEST_F(JanelaModalidade, EntryFormsSetTheirCodeAndFields) {
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    // Pagfor "TED CIP": the free field "C", the value not typed.
    Adiciona(j, 237, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      m.DBComboBox1->UserSelect(4);
      testsupport::Screenshot(m, "modalidade-pagfor-ted");
      EXPECT_EQ(Texto(q, "MODALIDADE_PAGAMENTO"), "07");
      EXPECT_EQ(Texto(q, "CAMPO_LIVRE"), "C");
      EXPECT_EQ(Texto(q, "DESCRICAO_MODALIDADE"), "TED CIP");
      EXPECT_TRUE(m.Banco(237, lqPagfor)->valor->ReadOnly());
      m.DBComboBox1->UserSelect(5);
      EXPECT_EQ(Texto(q, "MODALIDADE_PAGAMENTO"), "08");
      EXPECT_FALSE(m.Banco(237, lqPagfor)->valor->ReadOnly());
      // Typing in the combo changes nothing.
      vcl::UserKey(m.DBComboBox1, vcl::VK_DOWN);
      EXPECT_EQ(Texto(q, "MODALIDADE_PAGAMENTO"), "08");
      // The supplier is the payee of a new row.
      EXPECT_EQ(Texto(q, "RAZAO_SOCIAL_FAVORECIDO"), "Curtume Sul Ltda");
      EXPECT_EQ(Texto(q, "CNPJ_CPF_FAVORECIDO"), "11222333000181");
      // And its register's account.
      EXPECT_EQ(q.FieldByName("CODIGO_BANCO_FORNECEDOR")->AsInteger(), 341);
    });
    // HSBC "outros Bancos": a slip bank of 399 is cleared, any other kept.
    Adiciona(j, 399, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      for (double banco : {399.0, 341.0}) {
        q.FieldByName("CODIGO_BANCO_FORNECEDOR")->SetValue(banco);
        m.DBComboBox2->UserSelect(7);
        EXPECT_EQ(Texto(q, "MODALIDADE_PAGAMENTO"), "31");
        EXPECT_EQ(q.FieldByName("CODIGO_BANCO_FORNECEDOR")->IsNull(), banco == 399) << banco;
      }
      m.DBComboBox2->UserSelect(0);
      EXPECT_EQ(q.FieldByName("CODIGO_BANCO_FORNECEDOR")->AsInteger(), 341);
      EXPECT_EQ(Texto(q, "TIPO_CONTA"), "1");
    });
    // Bradesco CNAB 240 "Tributo - IPVA".
    Exec("UPDATE ZELTA_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 240' WHERE CODIGO_BANCO = 237");
    Adiciona(j, 237, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      TControlesBanco* b = m.BancoAtual();
      ASSERT_EQ(b->tab->Name(), "TabBradescoCNAB240");
      b->forma->UserSelect(31);
      testsupport::Screenshot(m, "modalidade-cnab-ipva");
      EXPECT_EQ(Texto(q, "MODALIDADE_PAGAMENTO"), "25");
      EXPECT_EQ(b->paginas->ActivePage(), b->pagina[pgIpva]);
      EXPECT_FALSE(b->dadosFavorecido->Visible());
      EXPECT_EQ(Texto(q, "RAZAO_SOCIAL_FAVORECIDO"), "");
      EXPECT_EQ(Texto(q, "CNPJ_CPF_FAVORECIDO"), "");
    });
    // Banco do Brasil credit: its own bank, whatever was typed.
    Adiciona(j, 1, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      q.FieldByName("CODIGO_BANCO_FORNECEDOR")->SetValue(237.0);
      m.Banco(1)->forma->UserSelect(0);
      EXPECT_EQ(q.FieldByName("CODIGO_BANCO_FORNECEDOR")->AsInteger(), 1);
      m.Banco(1)->forma->UserSelect(9);
      EXPECT_EQ(Texto(q, "MODALIDADE_PAGAMENTO"), "16");
      EXPECT_EQ(Texto(q, "FINALIDADE_DOC"), "98");
      // No payee on the tax page.
      EXPECT_EQ(Texto(q, "RAZAO_SOCIAL_FAVORECIDO"), "");
      EXPECT_EQ(Texto(q, "CNPJ_CPF_FAVORECIDO"), "");
    });
    // Itaú PIX transfer takes the supplier's key when the row has none.
    Fornecedor("TIPO_CHAVE = '02', CHAVE_PIX = 'PIX@CURTUME.COM.BR'");
    Adiciona(j, 341, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      TControlesBanco* b = m.Banco(341);
      b->forma->UserSelect(21);
      EXPECT_EQ(Texto(q, "MODALIDADE_PAGAMENTO"), "45");
      EXPECT_EQ(Texto(q, "CHAVE_PIX"), "PIX@CURTUME.COM.BR");
      EXPECT_TRUE(q.FieldByName("CODIGO_BANCO_FORNECEDOR")->IsNull());
      EXPECT_FALSE(b->pagina[pgCredito]->TabVisible());
      EXPECT_EQ(b->paginas->ActivePage(), b->pagina[pgPix]);
      EXPECT_FALSE(b->qrcode->Enabled());
    });
  });
  EXPECT_EQ(Gravadas(titulo), 0);
}

TEST_F(JanelaModalidade, PixKeysTypedInTheWindow) {
  // Banrisul's entry forms, as its bank lists them.
  int id = 0;
  for (auto [codigo, descricao] : {std::pair{"01", "Crédito em Conta Corrente"},
                                   std::pair{"45", "Transferências via PIX"}})
    Exec("INSERT INTO ZELTA_FIN.OPCAO_PAGAMENTO_ELETRONICO (ID_OPCAO_PAGAMENTO_ELETRONICO, LISTA,"
         " CODIGO_BANCO, CODIGO, DESCRICAO) VALUES (:I, 'M', 41, :C, :D)",
         {{"I", ++id}, {"C", std::string(codigo)}, {"D", std::string(descricao)}});
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    Adiciona(j, 341, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      TControlesBanco* b = m.Banco(341);
      b->forma->UserSelect(21);
      b->tipoChave->UserSelect(0);
      vcl::UserTypeChars(b->chave, "1a19");
      EXPECT_EQ(b->chave->Text(), "+55119");
      testsupport::Screenshot(m, "modalidade-itau-pix");
      // A phone key not yet whole keeps the clerk in it; the digits typed next go on after it.
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                      "Tipo Chave Telefone precisa conter +55, o DDD e os 9 dígitos");
      vcl::UserKey(b->chave, vcl::VK_TAB);
      EXPECT_EQ(m.ActiveControl(), b->chave);
      vcl::UserTypeChars(b->chave, "99998888");
      EXPECT_EQ(b->chave->Text(), "+5511999998888");
      // Itaú: a new key type starts a new key.
      b->tipoChave->UserSelect(1);
      EXPECT_EQ(Texto(q, "CHAVE_PIX"), "");
      vcl::UserTypeChars(b->chave, "compras.curtume.com");
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                      "O padrão do Tipo Chave E-mail está incorreto");
      vcl::UserKey(b->chave, vcl::VK_TAB);
      EXPECT_EQ(m.ActiveControl(), b->chave);
      maos::Digita(b->chave, "compras@curtume.com");
      EXPECT_EQ(Texto(q, "CHAVE_PIX"), "COMPRAS@CURTUME.COM");
      b->tipoChave->UserSelect(2);
      vcl::UserTypeChars(b->chave, "123456789012");
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                      "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!");
      vcl::UserKey(b->chave, vcl::VK_TAB);
      EXPECT_EQ(m.ActiveControl(), b->chave);
      // A CPF typed with a wrong check digit is refused on leaving the key, which keeps focus.
      maos::Sobre(b->chave, "11144477736");
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                      "O CPF informado na Chave PIX é inválido: os dígitos verificadores não"
                      " conferem!");
      vcl::UserKey(b->chave, vcl::VK_TAB);
      EXPECT_EQ(m.ActiveControl(), b->chave);
      maos::Digita(b->chave, "11144477735");
      EXPECT_EQ(Texto(q, "CHAVE_PIX"), "11144477735");
    });
    // Banrisul: a key locks the account fields, bank data frees them.
    Adiciona(j, 41, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      TControlesBanco* b = m.Banco(41);
      b->forma->UserSelect(1);
      EXPECT_EQ(Texto(q, "MODALIDADE_PAGAMENTO"), "45");
      b->tipoChave->UserSelect(0);
      testsupport::Screenshot(m, "modalidade-banrisul");
      EXPECT_TRUE(b->conta->ReadOnly());
      EXPECT_FALSE(b->pesquisaBanco->Enabled());
      b->tipoChave->UserSelect(4);
      EXPECT_FALSE(b->conta->ReadOnly());
      EXPECT_FALSE(b->agencia->ReadOnly());
    });
  });
}

TEST_F(JanelaModalidade, BanrisulSaveChecksAndTheLockedCases) {
  const std::int64_t banrisul = Modalidade(titulo, 41, "01", 10);
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    Modifica(j, banrisul, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      // PIX as the channel of an account credit: refused at once, and at the save.
      dialogos.Expect(DialogKind::MessageBox, vcl::mrOk, "Somente é permitido PIX para Forma");
      m.rgpBanrisulCamaraCompensacao->UserSelect(2);
      EXPECT_EQ(dialogos.Pending(), 0);
      q.FieldByName("CODIGO_COMPENSACAO")->SetValue(std::string("009"));
      dialogos.Expect(DialogKind::MessageBox, vcl::mrOk, "Somente é permitido PIX para Forma");
      vcl::UserClick(m.B_Grava);
      EXPECT_EQ(q.State(), data::dsEdit);
      q.FieldByName("MODALIDADE_PAGAMENTO")->SetValue(std::string("45"));
      dialogos.Expect(DialogKind::MessageBox, vcl::mrOk, "obrigatório o campo \"Tipo PIX\"");
      vcl::UserClick(m.B_Grava);
      m.Banco(41)->tipoChave->UserSelect(0);
      dialogos.Expect(DialogKind::MessageBox, vcl::mrOk, "obrigatório o campo \"CHAVE PIX\"");
      vcl::UserClick(m.B_Grava);
      EXPECT_EQ(m.ModalResult(), vcl::mrNone);
    });
  });
  EXPECT_EQ(Scalar("SELECT CODIGO_COMPENSACAO FROM ZELTA_FIN.TITULO_PAGAR_MODALIDADE"
                   " WHERE ID_TITULO_PAGAR_MODALIDADE = :I",
                   {{"I", banrisul}})
                .IsNull(),
            true);
  // A title paid to a third party keeps that party's account.
  Exec("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA)"
       " VALUES (950, 950, 'Cooperativa Leste', 1)");
  const std::int64_t itau = Modalidade(titulo, 341, "01", 10);
  Muda(titulo, "CODIGO_FAVORECIDO = 950");
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    Modifica(j, itau, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery&) {
      TControlesBanco* b = m.Banco(341);
      for (vcl::TDBEdit* e : {b->bancoFornecedor, b->agencia, b->conta, b->digitoConta})
        EXPECT_FALSE(Editavel(e)) << e->Name();
      EXPECT_FALSE(m.B_AtualizaCadForn->Enabled());
    });
  });
  // A closed inbound invoice's title: nothing to change.
  Muda(titulo, "CODIGO_FAVORECIDO = NULL");
  NotaAberta nota(db(), Nota(77), "Modifica");
  Altera(
      titulo,
      [&](TF_Titulo_Pagar_Detalhe& j) {
        EXPECT_FALSE(j.SpeedButton1->Enabled());
        Modifica(j, itau, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery&) {
          for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{
                   m.B_Grava, m.B_Novo, m.B_AtualizaCadForn, m.B_Leitor, m.dbeBancoModalidade})
            EXPECT_FALSE(c->Enabled()) << c->Name();
          EXPECT_FALSE(Editavel(m.Banco(341)->conta));
          EXPECT_FALSE(Editavel(m.Banco(341)->valor));
        });
      },
      true, &nota);
}

TEST_F(JanelaModalidade, BanksListedByTheDatabaseClearWhatTheirNewFormLeaves) {
  struct Opcao {
    int banco;
    const char* codigo;
    const char* descricao;
  };
  int id = 0;
  for (const Opcao& o : {Opcao{41, "01", "Crédito em Conta Corrente"},
                         Opcao{41, "30", "Liquidação de Títulos do Próprio Banco"},
                         Opcao{41, "45", "Transferências via PIX"}, Opcao{422, "CC", "Crédito em Conta"},
                         Opcao{422, "CHQ", "Cheque Administrativo"}, Opcao{422, "DOC", "DOC"},
                         Opcao{422, "TED", "TED"}})
    Exec("INSERT INTO ZELTA_FIN.OPCAO_PAGAMENTO_ELETRONICO (ID_OPCAO_PAGAMENTO_ELETRONICO, LISTA,"
         " CODIGO_BANCO, CODIGO, DESCRICAO) VALUES (:I, 'M', :B, :C, :D)",
         {{"I", ++id}, {"B", o.banco}, {"C", std::string(o.codigo)},
          {"D", std::string(o.descricao)}});
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    // Banrisul: items in description order ("Crédito...", "Liquidação...", "Transferências...").
    Adiciona(j, 41, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      TControlesBanco* b = m.Banco(41);
      ASSERT_EQ(b->forma->Items()->Count(), 3);
      b->forma->UserSelect(1);
      EXPECT_EQ(Texto(q, "MODALIDADE_PAGAMENTO"), "30");
      EXPECT_EQ(b->paginas->ActivePage(), b->pagina[pgLiquidacao]);
      EXPECT_EQ(Texto(q, "FINALIDADE_DOC"), "3");
      q.FieldByName("ID_TIPO_CODBAR")->SetValue(5.0);  // as the barcode-type look-up gives it
      b->lblTipoCodBar->SetCaption("BOLETO BANCÁRIO");
      b->lblNomeBancoBoleto->SetCaption("BANCO BRADESCO S.A.");
      b->forma->UserSelect(0);
      EXPECT_EQ(Texto(q, "MODALIDADE_PAGAMENTO"), "01");
      EXPECT_TRUE(q.FieldByName("ID_TIPO_CODBAR")->IsNull());
      EXPECT_EQ(b->lblTipoCodBar->Caption(), "");
      EXPECT_EQ(b->lblNomeBancoBoleto->Caption(), "");
      EXPECT_TRUE(q.FieldByName("CODIGO_COMPENSACAO")->IsNull());
      EXPECT_TRUE(m.rgpBanrisulCamaraCompensacao->Enabled());
      EXPECT_EQ(Texto(q, "INDICATIVO_FORMA_PAGAMENTO"), "01");
      EXPECT_EQ(Texto(q, "FINALIDADE_TED"), "5");
      EXPECT_EQ(Texto(q, "COMP_TIPO_SERVICO"), "01");
      EXPECT_EQ(Texto(q, "FINALIDADE_DOC"), "3");  // kept where the field was filled
      // PIX by key: its own channel, the supplier's key.
      Fornecedor("TIPO_CHAVE = '03', CHAVE_PIX = '11222333000181'");
      b->forma->UserSelect(2);
      EXPECT_EQ(Texto(q, "CODIGO_COMPENSACAO"), "009");
      EXPECT_FALSE(m.rgpBanrisulCamaraCompensacao->Enabled());
      EXPECT_EQ(Texto(q, "CHAVE_PIX"), "11222333000181");
      EXPECT_TRUE(m.pnlBanrisulPix->Enabled());
    });
    // Safra: the channel follows the form; the cheque has none.
    Adiciona(j, 422, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      TControlesBanco* b = m.Banco(422);
      b->forma->UserSelect(3);
      EXPECT_EQ(Texto(q, "MODALIDADE_PAGAMENTO"), "TED");
      EXPECT_EQ(Texto(q, "CODIGO_COMPENSACAO"), "02");
      EXPECT_EQ(b->paginas->ActivePage()->Caption(), "DOC / TED / Crédito em Conta");
      EXPECT_FALSE(m.rgpSafraCamaraCompensacao->Enabled());
      EXPECT_EQ(Texto(q, "TIPO_DOCUMENTO"), "OUT");
      b->forma->UserSelect(0);  // "Cheque Administrativo" comes first
      EXPECT_EQ(Texto(q, "MODALIDADE_PAGAMENTO"), "CHQ");
      EXPECT_EQ(b->paginas->ActivePage()->Caption(), "Cheque Administrativo");
      EXPECT_FALSE(m.pnlSafraCamaraCompensacao->Visible());
    });
  });
  EXPECT_EQ(Gravadas(titulo), 0);
}

TEST_F(JanelaModalidade, SupplierRegisterTakesTheRowsAccountOrKeyWithAnAuditLine) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET ATIVA_LOG_AUDITORIA = 0");
  SetLogAuditoriaLigado(true);
  const std::int64_t pix = Modalidade(titulo, 341, "45", 10);
  const std::int64_t conta = Modalidade(titulo, 341, "01", 10);
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    Modifica(j, pix, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      q.FieldByName("TIPO_CHAVE")->SetValue(std::string("04"));
      q.FieldByName("CHAVE_PIX")->SetValue(std::string("a1b2c3d4-0000-4000-8000-00000000abcd"));
      q.FieldByName("FINALIDADE_DOC")->SetValue(std::string("20"));
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Confirma a atualização dos dados");
      vcl::UserClick(m.B_AtualizaCadForn);
    });
    Modifica(j, conta, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery&) {
      TControlesBanco* b = m.Banco(341);
      maos::Digita(b->bancoFornecedor, "237");
      maos::Digita(b->agencia, "3100");
      maos::Digita(b->conta, "98765");
      maos::Digita(b->digitoConta, "P");
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Confirma a atualização dos dados");
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Dados atualizados!");
      vcl::UserClick(m.B_AtualizaCadForn);
    });
  });
  data::TQuery f(&db());
  f.SetSQLText("SELECT * FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 10");
  f.Open();
  EXPECT_EQ(f.FieldByName("TIPO_CHAVE")->AsString(), "04");
  EXPECT_EQ(f.FieldByName("CHAVE_PIX")->AsString(), "A1B2C3D4-0000-4000-8000-00000000ABCD");
  EXPECT_EQ(f.FieldByName("CODIGO_BANCO")->AsInteger(), 237);
  EXPECT_EQ(f.FieldByName("CODIGO_AGENCIA")->AsString(), "3100");
  EXPECT_EQ(f.FieldByName("CONTA_CORRENTE_FORNECEDOR")->AsInteger(), 98765);
  EXPECT_EQ(f.FieldByName("DIGITO_CONTA_CORRENTE")->AsString(), "P");
  data::TQuery log(&db());
  log.SetSQLText("SELECT ACTION, OBSERVACAO FROM ZELTA.LOG_ZELTA ORDER BY DATA");
  log.Open();
  std::vector<std::string> linhas;
  for (; !log.Eof(); log.Next()) linhas.push_back(log.FieldByName("OBSERVACAO")->AsString());
  ASSERT_EQ(linhas.size(), 2u);
  EXPECT_NE(linhas[0].find("Antes: Tipo chave: ; Chave: ; Depois: Tipo chave: 04; Chave:"
                           " A1B2C3D4-0000-4000-8000-00000000ABCD"),
            std::string::npos)
      << linhas[0];
  EXPECT_NE(linhas[1].find("Antes: Banco: 341; Agência: 1500-1; Conta: 45678-9"), std::string::npos)
      << linhas[1];
  EXPECT_NE(linhas[1].find("Depois: Banco: 237; Agência: 3100-"), std::string::npos) << linhas[1];

  // A row failing its checks writes nothing.
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    Modifica(j, pix, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      q.FieldByName("TIPO_CHAVE")->SetValue(std::string("02"));
      q.FieldByName("CHAVE_PIX")->SetValue(std::string("sem-arroba"));
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Confirma a atualização dos dados");
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "O padrão do Tipo Chave E-mail");
      vcl::UserClick(m.B_AtualizaCadForn);
    });
  });
  EXPECT_EQ(
      Scalar("SELECT CHAVE_PIX FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 10").AsString(),
      "A1B2C3D4-0000-4000-8000-00000000ABCD");
  EXPECT_EQ(Linhas(), 2);
  SetLogAuditoriaLigado(false);
}

TEST_F(JanelaModalidade, SavedFromTheWindowAndSeenByTheClerk) {
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    Adiciona(j, 341, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery&) {
      m.Banco(341)->forma->UserSelect(0);
      maos::Sobre(m.Banco(341)->valor, "250");
      testsupport::Screenshot(m, "modalidade-itau");
      vcl::UserClick(m.B_Grava);
    });
    // Citibank's three-digit codes and long captions are stored whole.
    Adiciona(j, 745, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      m.Banco(745)->forma->UserSelect(1);
      EXPECT_EQ(Texto(q, "MODALIDADE_PAGAMENTO"), "072");
      maos::Sobre(m.Banco(745)->valor, "100");
      vcl::UserClick(m.B_Grava);
    });
    j.PageControl1->UserSelectTab(j.TabModalidade);
    testsupport::Screenshot(j, "detalhe-modalidades");
    EXPECT_EQ(j.Q_Titulo_Modalidade->RecordCount(), 2);
  });
  // The values typed are the ones stored.
  for (double v : {100.0, 250.0})
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_PAGAR_MODALIDADE"
                     " WHERE SEQUENCIAL_TITULO_PAGAR = :T AND VALOR = :V",
                     {{"T", titulo}, {"V", v}})
                  .AsInteger(),
              1)
        << v;
  EXPECT_EQ(Scalar("SELECT DESCRICAO_MODALIDADE FROM ZELTA_FIN.TITULO_PAGAR_MODALIDADE"
                   " WHERE SEQUENCIAL_TITULO_PAGAR = :T AND MODALIDADE_PAGAMENTO = '072'",
                   {{"T", titulo}})
                .AsString(),
            "Transf. de fundos de uma conta Citibank para outra conta Citibank");
  data::TQuery q(&db());
  q.SetSQLText("SELECT * FROM ZELTA_FIN.TITULO_PAGAR_MODALIDADE WHERE SEQUENCIAL_TITULO_PAGAR = :T"
               " AND CODIGO_BANCO_MODALIDADE = 341");
  q.ParamByName("T")->SetValue(titulo);
  q.Open();
  ASSERT_EQ(q.RecordCount(), 1);
  EXPECT_EQ(q.FieldByName("MODALIDADE_PAGAMENTO")->AsString(), "01");
  EXPECT_EQ(q.FieldByName("DESCRICAO_MODALIDADE")->AsString(), "CRÉDITO EM CONTA CORRENTE NO ITAÚ");
  EXPECT_DOUBLE_EQ(q.FieldByName("VALOR")->AsFloat(), 250);
  EXPECT_EQ(q.FieldByName("CODIGO_BANCO_FORNECEDOR")->AsInteger(), 341);
  EXPECT_EQ(q.FieldByName("CONTA_CORRENTE_FORNECEDOR")->AsInteger(), 45678);
}

TEST_F(JanelaModalidade, ServiceTypesBillsLayoutAndTaxPeriodFollowTheEntryForm) {
  struct Grupo {
    int banco;
    const char* codigo;
    const char* leiaute;
    std::function<void(TF_Titulo_Pagar_Detalhe_Modalidade&)> confere;
  };
  const Grupo grupos[] = {
      // Banco do Brasil: the supplier item shut for the savings account, the panel for the
      // salary card, the slip group for the slip forms.
      {1, "05", nullptr,
       [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
         EXPECT_FALSE(m.Banco(1)->servicoCredito->ItemEnabled(0));
         EXPECT_TRUE(m.pnlTipoServPagBB->Visible());
         EXPECT_TRUE(m.Banco(1)->servicoBoleto->Enabled());
       }},
      {1, "01", nullptr,
       [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
         EXPECT_TRUE(m.Banco(1)->servicoCredito->ItemEnabled(0));
       }},
      {1, "04", nullptr,
       [](TF_Titulo_Pagar_Detalhe_Modalidade& m) { EXPECT_FALSE(m.pnlTipoServPagBB->Visible()); }},
      {1, "31", nullptr,
       [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
         EXPECT_FALSE(m.Banco(1)->servicoBoleto->Enabled());
       }},
      {356, "30", nullptr,
       [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
         EXPECT_FALSE(m.Banco(356)->servicoBoleto->Enabled());
       }},
      // Itaú and Bradesco CNAB 240 slip items by code.
      {341, "19", nullptr,
       [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
         vcl::TDBRadioGroup* g = m.Banco(341)->servicoBoleto;
         EXPECT_FALSE(g->ItemEnabled(0));
         EXPECT_FALSE(g->ItemEnabled(1));
         EXPECT_TRUE(g->ItemEnabled(2));
       }},
      {237, "13", "CNAB 240",
       [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
         vcl::TDBRadioGroup* g = m.Banco(237, lqCnab240)->servicoBoleto;
         EXPECT_FALSE(g->ItemEnabled(0));  // "20" only for the slips
         EXPECT_TRUE(g->ItemEnabled(1));   // "98"
         EXPECT_FALSE(g->ItemEnabled(2));
       }},
      // Bills: Santander by the barcode, the value never typed.
      {33, "11", nullptr,
       [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
         TControlesBanco* b = m.Banco(33);
         EXPECT_TRUE(Editavel(b->codBarContas));
         for (vcl::TDBEdit* e : b->blocosContas) EXPECT_FALSE(Editavel(e));
         EXPECT_FALSE(Editavel(b->valorContas));
         EXPECT_FALSE(b->vencContas->ReadOnly());
       }},
      // The listed banks' tax page: reference only for "16", the period's length by its form.
      {637, "16", nullptr,
       [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
         TControlesBanco* b = m.Banco(637);
         EXPECT_TRUE(b->paineisTributo["referencia"]->Visible());
         EXPECT_FALSE(b->favorecido->Visible());
         EXPECT_EQ(b->lblExercicio->Caption(), "Exercício (DDMMAAAA)");
         EXPECT_EQ(b->edtExercicio->MaxLength(), 8);
       }},
      {637, "17", nullptr,
       [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
         TControlesBanco* b = m.Banco(637);
         EXPECT_FALSE(b->paineisTributo["referencia"]->Visible());
         EXPECT_FALSE(b->favorecido->Visible());
         EXPECT_EQ(b->lblExercicio->Caption(), "Exercício (MMAAAA)");
         EXPECT_EQ(b->edtExercicio->MaxLength(), 6);
       }},
      {756, "18", nullptr,
       [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
         EXPECT_EQ(m.Banco(756)->edtExercicio->MaxLength(), 8);
         EXPECT_FALSE(m.Banco(756)->paineisTributo["referencia"]->Visible());
       }},
  };
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    for (const Grupo& g : grupos) {
      SCOPED_TRACE(std::to_string(g.banco) + " " + g.codigo);
      Exec("UPDATE ZELTA_FIN.BANCO SET LEIAUTE_PAGFOR = :L WHERE CODIGO_BANCO = 237",
           {{"L", std::string(g.leiaute ? g.leiaute : "PAGFOR")}});
      const std::int64_t id = Modalidade(titulo, g.banco, g.codigo, 1);
      Modifica(j, id, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery&) { g.confere(m); });
      Exec("DELETE FROM ZELTA_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE = :I",
           {{"I", id}});
    }
    // A slip page's label follows its barcode / typeable-line choice.
    const std::int64_t real = Modalidade(titulo, 356, "31", 1);
    Modifica(j, real, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery&) {
      TControlesBanco* b = m.Banco(356);
      b->leiauteBoleto->UserSelect(1);
      EXPECT_EQ(b->lblCodBarBoleto->Caption(), "Linha Digitável");
      b->leiauteBoleto->UserSelect(0);
      EXPECT_EQ(b->lblCodBarBoleto->Caption(), "Código de Barra");
    });
    // Banrisul's bills by the four blocks, then by the barcode again.
    const std::int64_t banrisul = Modalidade(titulo, 41, "11", 1);
    Modifica(j, banrisul, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      TControlesBanco* b = m.Banco(41);
      EXPECT_EQ(b->paginas->ActivePage(), b->pagina[pgContas]);
      b->leiauteContas->UserSelect(1);
      testsupport::Screenshot(m, "modalidade-banrisul-contas");
      EXPECT_FALSE(Editavel(b->codBarContas));
      for (vcl::TDBEdit* e : b->blocosContas) EXPECT_TRUE(Editavel(e));
      EXPECT_FALSE(Editavel(b->valorContas));
      b->leiauteContas->UserSelect(0);
      EXPECT_TRUE(Editavel(b->codBarContas));
      EXPECT_FALSE(Editavel(b->blocosContas[0]));
      // Its FGTS box: a stored row keeps its contributor type.
      vcl::UserClick(b->fgtsContas);
      EXPECT_EQ(Texto(q, "PAGAMENTO_FGTS"), "1");
      EXPECT_EQ(Texto(q, "TIPO_CONTRIBUINTE"), "");
    });
  });
  EXPECT_EQ(Gravadas(titulo), 2);  // the two stored rows only; nothing else written
}

TEST_F(JanelaModalidade, GroupDefaultsListedOptionsAndTheSantanderSupplierBank) {
  struct Opcao {
    const char* lista;
    int banco;
    const char* codigo;
    const char* descricao;
  };
  int id = 0;
  for (const Opcao& o : {Opcao{"M", 637, "01", "Crédito em Conta Corrente"},
                         Opcao{"F", 637, "20", "Pagamento a Fornecedores"},
                         Opcao{"F", 637, "30", "Pagamento de Salários"},
                         Opcao{"C", 637, "01", "Crédito em Conta"},
                         Opcao{"T", 637, "5", "Pagamento de Impostos"},
                         Opcao{"M", 422, "CAB", "Liquidação de Títulos do Próprio Banco"},
                         Opcao{"M", 422, "TED", "TED"}})
    Exec("INSERT INTO ZELTA_FIN.OPCAO_PAGAMENTO_ELETRONICO (ID_OPCAO_PAGAMENTO_ELETRONICO, LISTA,"
         " CODIGO_BANCO, CODIGO, DESCRICAO) VALUES (:I, :L, :B, :C, :D)",
         {{"I", ++id}, {"L", std::string(o.lista)}, {"B", o.banco}, {"C", std::string(o.codigo)},
          {"D", std::string(o.descricao)}});
  const std::int64_t santander = Modalidade(titulo, 33, "05", 1);
  Exec("UPDATE ZELTA_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_BANCO_FORNECEDOR = 237"
       " WHERE ID_TITULO_PAGAR_MODALIDADE = :I",
       {{"I", santander}});
  const std::int64_t safra = Modalidade(titulo, 422, "CAB", 1);
  Exec("UPDATE ZELTA_FIN.TITULO_PAGAR_MODALIDADE SET TIPO_DOCUMENTO = 'NF'"
       " WHERE ID_TITULO_PAGAR_MODALIDADE = :I",
       {{"I", safra}});
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    // Pagfor DOC: the purposes follow the holder; leaving the groups fills what is empty.
    Adiciona(j, 237, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      m.DBComboBox1->UserSelect(2);
      q.FieldByName("FINALIDADE_DOC")->SetValue(rtl::Variant());
      q.FieldByName("TIPO_CONTA")->SetValue(std::string("2"));
      m.AdrockRadioGroup2->UserSelect(1);
      EXPECT_FALSE(m.AdrockRadioGroup3->Visible());
      EXPECT_TRUE(m.AdrockRadioGroup4->Visible());
      // Left with Tab: the purpose is filled and the focus goes on to the purpose group shown.
      vcl::UserKey(m.AdrockRadioGroup2, vcl::VK_TAB);
      EXPECT_EQ(Texto(q, "FINALIDADE_DOC"), "1");
      EXPECT_EQ(m.ActiveControl(), m.AdrockRadioGroup4);
      m.AdrockRadioGroup2->UserSelect(0);
      EXPECT_TRUE(m.AdrockRadioGroup3->Visible());
      vcl::UserKey(m.AdrockRadioGroup2, vcl::VK_TAB);
      ASSERT_EQ(m.ActiveControl(), m.AdrockRadioGroup3);
      vcl::UserKey(m.AdrockRadioGroup3, vcl::VK_TAB);
      EXPECT_EQ(Texto(q, "TIPO_CONTA"), "01");
      EXPECT_EQ(m.ActiveControl(), m.AdrockDBRadioGroup1);
      // An old one-digit account type read from the row is written the new way.
      q.FieldByName("TIPO_CONTA")->SetValue(std::string("1"));
      vcl::UserClick(m.AdrockRadioGroup3);
      vcl::UserKey(m.AdrockRadioGroup3, vcl::VK_TAB);
      EXPECT_EQ(Texto(q, "TIPO_CONTA"), "01");
      testsupport::Screenshot(m, "modalidade-pagfor-doc");
      // DDA: a document type once the account type is left.
      m.DBComboBox1->UserSelect(7);
      q.FieldByName("TIPO_DOCUMENTO")->SetValue(rtl::Variant());
      vcl::UserKey(m.cxDBRadioGroup10, vcl::VK_TAB);
      EXPECT_EQ(Texto(q, "TIPO_DOCUMENTO"), "01");
      // The tracked slip's panel only for another bank's slip.
      q.FieldByName("CODIGO_BANCO_FORNECEDOR")->SetValue(237.0);
      m.ConfiguraTelaModalidade();
      EXPECT_FALSE(m.Panel14->Visible());
      q.FieldByName("CODIGO_BANCO_FORNECEDOR")->SetValue(341.0);
      m.ConfiguraTelaModalidade();
      EXPECT_TRUE(m.Panel14->Visible());
    });
    // HSBC: the account type left with no purpose gives "20".
    Adiciona(j, 399, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      m.DBComboBox2->UserSelect(1);
      q.FieldByName("FINALIDADE_DOC")->SetValue(rtl::Variant());
      vcl::UserKey(m.AdrockDBRadioGroup6, vcl::VK_TAB);
      EXPECT_EQ(Texto(q, "FINALIDADE_DOC"), "20");
    });
    // Santander: the supplier's bank, then its first active account, unless credit at Santander.
    Adiciona(j, 33, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      TControlesBanco* b = m.Banco(33);
      q.FieldByName("CODIGO_BANCO_FORNECEDOR")->SetValue(1.0);
      b->forma->UserSelect(1);
      EXPECT_EQ(q.FieldByName("CODIGO_BANCO_FORNECEDOR")->AsInteger(), 341);
      EXPECT_EQ(Texto(q, "BANCO_CREDITO"), "Itaú");
      Fornecedor("CODIGO_BANCO = NULL");
      Exec("INSERT INTO ZELTA_FIN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE,"
           " CODIGO_BANCO, ATIVA) VALUES (901, 900, 409, 0)");
      Exec("INSERT INTO ZELTA_FIN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE,"
           " CODIGO_BANCO, ATIVA) VALUES (902, 900, 756, 1)");
      b->forma->UserSelect(2);
      EXPECT_EQ(q.FieldByName("CODIGO_BANCO_FORNECEDOR")->AsInteger(), 756);
      EXPECT_EQ(Texto(q, "BANCO_CREDITO"), "Sicoob");
    });
    // A stored row's own bank comes first.
    Modifica(j, santander, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      q.FieldByName("CODIGO_BANCO_FORNECEDOR")->SetValue(1.0);
      m.Banco(33)->forma->UserSelect(3);
      EXPECT_EQ(q.FieldByName("CODIGO_BANCO_FORNECEDOR")->AsInteger(), 237);
    });
    // Sofisa's service type, complement and TED purpose from its lists.
    Adiciona(j, 637, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      TControlesBanco* b = m.Banco(637);
      b->forma->UserSelect(0);
      EXPECT_EQ(Texto(q, "FINALIDADE_DOC"), "20");
      EXPECT_EQ(b->finalidadeDoc->Text(), "Pagamento a Fornecedores");
      EXPECT_EQ(b->compTipoServico->Text(), "Crédito em Conta");
      EXPECT_EQ(b->finalidadeTed->Text(), "Pagamento de Impostos");
      ASSERT_EQ(b->finalidadeDoc->ItemCount(), 2);
      b->finalidadeDoc->UserPick(1);
      EXPECT_EQ(Texto(q, "FINALIDADE_DOC"), "30");
      testsupport::Screenshot(m, "modalidade-sofisa");
    });
    // Safra: a new credit form takes "Outros" and "Inclusão"; a stored slip keeps its type.
    Adiciona(j, 422, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      m.Banco(422)->forma->UserSelect(1);
      EXPECT_EQ(Texto(q, "MODALIDADE_PAGAMENTO"), "TED");
      EXPECT_EQ(m.rgSafraTipoDocumento->ItemIndex(), 5);
      EXPECT_EQ(m.rgSafraCodigoOcorrencia->ItemIndex(), 0);
      EXPECT_EQ(Texto(q, "INDICATIVO_FORMA_PAGAMENTO"), "01");
      testsupport::Screenshot(m, "modalidade-safra");
    });
    Modifica(j, safra, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      EXPECT_EQ(Texto(q, "TIPO_DOCUMENTO"), "NF");
      EXPECT_EQ(m.rgSafraTipoDocumentoTT->ItemIndex(), 1);
      EXPECT_EQ(Texto(q, "INDICATIVO_FORMA_PAGAMENTO"), "01");
    });
  });
  EXPECT_EQ(Gravadas(titulo), 2);
}

// ------------------------------------------------------------------------------ demo data

class DemoModalidades : public testsupport::DemoDatabaseTest {
 protected:
  DemoModalidades() { SetDatabase1(&db()); }
  ~DemoModalidades() override { SetDatabase1(nullptr); }
};

TEST_F(DemoModalidades, EveryPayingBankHasAStoredModalityBesideARejectedAndAPaidOne) {
  auto* lista = vcl::Create<TF_Titulo_Pagar>(nullptr);
  lista->Q_Empresa->Open();
  maos::EscolheEmpresa(lista->Combo_Empresa, hostdb::kEmpresaModalidadesPagar);
  for (vcl::TCheckBox* c : {lista->CheckBox1, lista->CheckBox2, lista->CheckBox3})
    maos::Marca(c, true);
  vcl::UserClick(lista->B_Pesquisa);
  std::vector<std::string> linhas;
  data::TQuery& q = *lista->Q_TituloPagar;
  for (q.First(); !q.Eof(); q.Next())
    linhas.push_back(q.FieldByName("NUMERO_TITULO")->AsString() + " " +
                     q.FieldByName("SITUACAO")->AsString() + " " +
                     q.FieldByName("DESCRICAO_MODALIDADE_PAGAMENTO")->AsString());
  lista->Free();
  EXPECT_EQ(linhas, (std::vector<std::string>{"MOD-PAG Aprovado TED - Outra Titularidade \t",
                                              "MOD-REJ Aprovado TED - OUTRO TITULAR",
                                              "MOD-12 Aprovado DIVERSAS"}));
  // One modality per paying bank, each with a tab of its own.
  data::TQuery m(&db());
  m.SetSQLText(
      "SELECT M.CODIGO_BANCO_MODALIDADE, B.LEIAUTE_PAGFOR, B.REMESSA_PAGAMENTO_ELETRONICO"
      "  FROM ZELTA_FIN.TITULO_PAGAR_MODALIDADE M"
      "  JOIN ZELTA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR"
      "  LEFT JOIN ZELTA_FIN.BANCO B ON B.CODIGO_BANCO = M.CODIGO_BANCO_MODALIDADE"
      " WHERE T.NUMERO_TITULO = 'MOD-12' ORDER BY M.CODIGO_BANCO_MODALIDADE");
  m.Open();
  std::vector<std::string> abas;
  for (m.First(); !m.Eof(); m.Next()) {
    const TAbaBanco* a = AbaDoBanco(m.FieldByName("CODIGO_BANCO_MODALIDADE")->AsInteger(),
                                    m.FieldByName("LEIAUTE_PAGFOR")->AsString());
    abas.push_back(a ? a->nome : "?");
    // The demo's own banks send electronic payments.
    if (!m.FieldByName("REMESSA_PAGAMENTO_ELETRONICO")->IsNull()) {
      EXPECT_EQ(m.FieldByName("REMESSA_PAGAMENTO_ELETRONICO")->AsInteger(), 1);
    }
  }
  EXPECT_EQ(abas, (std::vector<std::string>{"TabBrasil", "TabSantander", "tabBanrisul",
                                            "TabBradescoCNAB240", "TabItau", "TabReal", "TabHSBC",
                                            "TabUnibanco", "tabSafra", "tabSofisa", "TabCitibank",
                                            "TbSSicoob"}));
}

// ------------------------------------------------------------------------------ bills and taxes

TEST(CodBarFebraban, CollectionBarcodesAndTheirBlocksByThePublishedModuli) {
  const rtl::TDateTime emissao = rtl::EncodeDate(2026, 1, 5);
  struct Caso {
    const char* codigo;
    const char* linha;  // nullptr: refused with `recusa`
    double valor;
    rtl::TDateTime vencimento;
    const char* recusa = nullptr;
  };
  const Caso casos[] = {
      // Value kind 6: modulus 10; segment 2 dates at 20.
      {"82620000001507500442026123000000000012345678",
       "826200000014507500442029612300000009000123456782", 150.75, rtl::EncodeDate(2026, 12, 30)},
      // Value kind 8: modulus 11.
      {"83850000001507500442026123000000000012345678",
       "838500000016507500442028612300000008000123456789", 150.75, rtl::EncodeDate(2026, 12, 30)},
      // Segment 6 dates at 24.
      {"86640000001507512345678202611150000000000123",
       "866400000018507512345673820261115001000000001230", 150.75, rtl::EncodeDate(2026, 11, 15)},
      {"86900000001507512345678202611150000000000123",
       "869000000017507512345677820261115001000000001236", 150.75, rtl::EncodeDate(2026, 11, 15)},
      // One digit wrong, each modulus.
      {"82620000001507500442026123000000000012345679", nullptr, 0, {},
       "Atenção! Dígito Verificador não confere!"},
      {"83850000001507500442026123000000000012345670", nullptr, 0, {},
       "Atenção! Dígito Verificador não confere!"},
      // Length, stray bytes and the product digit.
      {"826200000015075004420261230000000000123456780", nullptr, 0, {},
       "Atenção! Quantidade de dígitos do Código de Barra Incorreta!"},
      {"8262000000150750044202612300000000001234567", nullptr, 0, {},
       "Atenção! Quantidade de dígitos do Código de Barra Incorreta!"},
      {"8262000000150750044202612300000000001234567\x03", nullptr, 0, {},
       "Atenção! Quantidade de dígitos do Código de Barra Incorreta!"},
      {"72620000001507500442026123000000000012345678", nullptr, 0, {},
       "Atenção! Código de barras de Contas e Tributos deve iniciar com 8!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    const auto r = DecompoeCodBarFebraban(c.codigo, emissao);
    if (!c.linha) {
      ASSERT_TRUE(std::holds_alternative<TRecusa>(r));
      EXPECT_EQ(std::get<TRecusa>(r).texto, c.recusa);
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<TCodBarFEBRABAN>(r)) << std::get<TRecusa>(r).texto;
    const TCodBarFEBRABAN& f = std::get<TCodBarFEBRABAN>(r);
    EXPECT_EQ(f.LinhaDigitavel(), c.linha);
    EXPECT_DOUBLE_EQ(f.Valor, c.valor);
    EXPECT_DOUBLE_EQ(f.DataVencimento.Value, c.vencimento.Value);
    EXPECT_TRUE(CodBarPossuiVencimento(c.codigo, emissao));
    // A title issued after that date: no due date from the barcode.
    EXPECT_EQ(std::get<TCodBarFEBRABAN>(DecompoeCodBarFebraban(c.codigo, c.vencimento + 1))
                  .DataVencimento.Value,
              0);
  }
  // Zeros where the date goes are no date.
  const auto zeros = DecompoeCodBarFebraban("83650000001507500440000000000000000012345678", emissao);
  ASSERT_TRUE(std::holds_alternative<TCodBarFEBRABAN>(zeros));
  EXPECT_EQ(std::get<TCodBarFEBRABAN>(zeros).DataVencimento.Value, 0);
  EXPECT_FALSE(CodBarPossuiVencimento("83650000001507500440000000000000000012345678", emissao));

  // The blocks as left one by one.
  const std::string b1 = "826200000014";
  EXPECT_FALSE(ChecaBlocoFebraban(b1, b1));
  EXPECT_FALSE(ChecaBlocoFebraban(b1, "507500442029"));
  EXPECT_EQ(ChecaBlocoFebraban(b1, "50750044202")->texto,
            "Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.");
  EXPECT_EQ(ChecaBlocoFebraban("", "507500442029")->texto,
            "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor"
            " verifique.");
  EXPECT_EQ(ChecaBlocoFebraban(b1, "507500442028")->texto, "Atenção! Dígito Verificardo não confere!");
  EXPECT_EQ(ChecaBlocoFebraban(b1, "507500442028")->tipo, vcl::mtError);
}

TEST_F(JanelaModalidade, BillsByBarcodeOrByTheirFourBlocks) {
  Exec("UPDATE ZELTA_FIN.TITULO_PAGAR SET DATA_EMISSAO = :D WHERE SEQUENCIAL_TITULO_PAGAR = :T",
       {{"D", rtl::EncodeDate(2026, 1, 5)}, {"T", titulo}});
  const std::int64_t santander = Modalidade(titulo, 33, "11", 1);
  const std::int64_t sofisa = Modalidade(titulo, 637, "11", 1);
  const std::string codigo = "82620000001507500442026123000000000012345678";
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    Modifica(j, santander, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      TControlesBanco* b = m.Banco(33);
      // 45 digits: refused, nothing cut.
      maos::Sobre(b->codBarContas, codigo + "0");
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Quantidade de dígitos");
      vcl::UserClick(b->valorContas);
      EXPECT_TRUE(b->codBarContas->Focused()) << "o código recusado segura o campo";
      EXPECT_EQ(Texto(q, "LINHA_DIGITAVEL_BLOCO1"), "");
      EXPECT_DOUBLE_EQ(q.FieldByName("VALOR")->AsFloat(), 1);
      maos::Sobre(b->codBarContas, codigo);
      vcl::UserClick(b->valorContas);
      EXPECT_EQ(Texto(q, "LINHA_DIGITAVEL_BLOCO1"), "826200000014");
      EXPECT_EQ(Texto(q, "LINHA_DIGITAVEL_BLOCO4"), "000123456782");
      EXPECT_EQ(Texto(q, "LINHA_DIGITAVEL_BOLETO"), "826200000014507500442029612300000009000123456782");
      EXPECT_DOUBLE_EQ(q.FieldByName("VALOR")->AsFloat(), 150.75);
      EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_DOCUMENTO")->AsFloat(), 150.75);
      EXPECT_DOUBLE_EQ(q.FieldByName("DATA_VENCIMENTO_BOLETO")->AsFloat(),
                       rtl::EncodeDate(2026, 12, 30).Value);
      // The date is a proposal the clerk may still correct.
      EXPECT_FALSE(b->vencContas->ReadOnly());
      testsupport::Screenshot(m, "modalidade-santander-contas");
    });
    Modifica(j, sofisa, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      TControlesBanco* b = m.Banco(637);
      b->leiauteContas->UserSelect(1);
      auto bloco = [&](int i, const std::string& texto) {
        maos::Sobre(b->blocosContas[i], texto);
        vcl::UserClick(b->blocosContas[(i + 1) % 4]);
      };
      // A second block before the first: refused, back to the barcode.
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "O Bloco 1 deve ser preenchido");
      bloco(1, "507500442029");
      EXPECT_EQ(m.ActiveControl(), b->codBarContas);
      bloco(0, "826200000014");
      bloco(1, "507500442029");
      bloco(2, "612300000009");
      EXPECT_EQ(Texto(q, "CODIGO_BARRA_BOLETO"), "");  // three blocks build nothing
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Dígito Verificardo não confere");
      bloco(3, "000123456781");
      EXPECT_EQ(m.ActiveControl(), b->blocosContas[0]);
      bloco(3, "000123456782");
      EXPECT_EQ(Texto(q, "CODIGO_BARRA_BOLETO"), codigo);
      EXPECT_DOUBLE_EQ(q.FieldByName("VALOR")->AsFloat(), 150.75);
      EXPECT_TRUE(q.FieldByName("VALOR_DOCUMENTO")->IsNull());
      EXPECT_EQ(Texto(q, "LINHA_DIGITAVEL_BOLETO"), "826200000014507500442029612300000009000123456782");
      // The clear button empties the line.
      vcl::UserClick(b->limpaBlocosContas);
      EXPECT_TRUE(q.FieldByName("LINHA_DIGITAVEL_BOLETO")->IsNull());
      EXPECT_EQ(b->blocosContas[2]->Text(), "");
    });
  });
  EXPECT_EQ(Gravadas(titulo), 2);
}

// ------------------------------------------------------------------------------ look-ups

// A search dialog answered with the row whose column holds the value, or cancelled.
void Escolhe(testsupport::ScriptedDialogs& dialogos, const char* coluna, rtl::Variant valor,
             std::function<void(TF_PesquisaGlobal&)> confere = nullptr) {
  dialogos.Modal("F_PesquisaGlobal", [=](vcl::TForm& f) {
    auto& p = dynamic_cast<TF_PesquisaGlobal&>(f);
    if (confere) confere(p);
    if (valor.IsNull()) {
      vcl::UserClick(p.B_Cancela);
      return;
    }
    ASSERT_TRUE(p.Query->Locate(coluna, valor)) << valor.AsString();
    vcl::UserClick(p.B_OK);
  });
}

TEST_F(JanelaModalidade, BankLookUpsFillNamesTabsAndBarcodeTypes) {
  Exec("UPDATE ZELTA_FIN.BANCO SET LEIAUTE_PAGFOR = NULL WHERE CODIGO_BANCO = 756");
  Exec("INSERT INTO ZELTA_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR) VALUES (999, 'Sem Remessa',"
       " 'CNAB 240')");
  auto tipo = [&](std::int64_t id, int banco, int padrao) {
    Exec("INSERT INTO ZELTA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO,"
         " CODIGO_BARRA_PADRAO) VALUES (:I, :B, 'BOLETO', :P)",
         {{"I", id}, {"B", banco}, {"P", padrao}});
  };
  tipo(71, 1, 1);
  tipo(72, 1, 0);
  tipo(73, 33, 0);
  const std::int64_t itau = Modalidade(titulo, 341, "31", 1);
  const std::int64_t sofisa = Modalidade(titulo, 637, "01", 1);
  const std::int64_t brasil = Modalidade(titulo, 1, "01", 1);
  const std::int64_t citi = Modalidade(titulo, 745, "073", 1);
  Exec("UPDATE ZELTA_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_COMPENSACAO = '018'"
       " WHERE ID_TITULO_PAGAR_MODALIDADE = :I", {{"I", brasil}});
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    Modifica(j, itau, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      TControlesBanco* b = m.Banco(341);
      // The paying bank: one without a layout or without electronic remittance is refused and
      // leaves no tab; a valid one shows its tab and fills the supplier's bank from the supplier.
      for (int refusado : {756, 999}) {
        SCOPED_TRACE(refusado);
        dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Banco não Localizado! Por favor, verifique!");
        maos::Digita(m.dbeBancoModalidade, std::to_string(refusado));
        EXPECT_TRUE(m.dbeBancoModalidade->Focused()) << "o banco recusado segura o campo";
        EXPECT_TRUE(AbasVisiveis(m.PageControl1).empty());
        EXPECT_EQ(m.leiaute_pagfor, "");
      }
      // No paying bank, or 0: no message and no tab.
      for (const char* vazio : {"", "0"}) {
        maos::Digita(m.dbeBancoModalidade, vazio);
        EXPECT_TRUE(AbasVisiveis(m.PageControl1).empty()) << vazio;
      }
      q.FieldByName("CODIGO_BANCO_FORNECEDOR")->SetValue(1);  // typed since the row was opened
      maos::Digita(m.dbeBancoModalidade, "341");
      EXPECT_EQ(AbasVisiveis(m.PageControl1), std::vector<std::string>{"TabItau"});
      EXPECT_EQ(Texto(q, "BANCO_MODALIDADE"), "Itaú");
      EXPECT_EQ(q.FieldByName("CODIGO_BANCO_FORNECEDOR")->AsInteger(), 341);  // the supplier's
      EXPECT_EQ(Texto(q, "BANCO_CREDITO"), "Itaú");

      // The slip page: a new bank takes its default barcode type, the same bank again keeps
      // the one the clerk chose, a bank without a default keeps the one there.
      m.NovoCodBanco = 0;
      Digita(b->bancoBoleto, "1", b->valor);
      EXPECT_EQ(q.FieldByName("ID_TIPO_CODBAR")->AsInteger(), 71);
      EXPECT_EQ(b->lblNomeBancoBoleto->Caption(), "Banco do Brasil");
      q.FieldByName("ID_TIPO_CODBAR")->SetValue(72);
      Digita(b->bancoBoleto, "1", b->valor);
      EXPECT_EQ(q.FieldByName("ID_TIPO_CODBAR")->AsInteger(), 72);
      Digita(b->bancoBoleto, "33", b->valor);
      EXPECT_EQ(q.FieldByName("ID_TIPO_CODBAR")->AsInteger(), 72);
      EXPECT_EQ(m.NovoCodBanco, 33);
      EXPECT_EQ(b->lblNomeBancoBoleto->Caption(), "Santander");

      // F3 offers the banks; a pick fills the code and the name at once, a cancel nothing.
      Escolhe(dialogos, "Código", rtl::Variant(), nullptr);
      vcl::UserKey(b->bancoBoleto, 114);
      EXPECT_EQ(q.FieldByName("CODIGO_BANCO_FORNECEDOR")->AsInteger(), 33);
      Escolhe(dialogos, "Código", rtl::Variant(1LL), [](TF_PesquisaGlobal& p) {
        EXPECT_TRUE(p.WordSearch);
        EXPECT_EQ(p.ResultField, 2);
      });
      vcl::UserClick(m.Consultas(*b).pesquisaBancoBoleto);
      EXPECT_EQ(q.FieldByName("CODIGO_BANCO_FORNECEDOR")->AsInteger(), 1);
      EXPECT_EQ(b->lblNomeBancoBoleto->Caption(), "Banco do Brasil");
      EXPECT_EQ(q.FieldByName("ID_TIPO_CODBAR")->AsInteger(), 71);
      testsupport::Screenshot(m, "modalidade-itau-boleto");

      // "Cadastrar Bancos" opens the bank register.
      bool aberto = false;
      dialogos.Modal("F_Banco", [&](vcl::TForm& f) {
        aberto = true;
        f.SetModalResult(vcl::mrCancel);
      });
      vcl::UserClick(m.SpeedButton7);
      EXPECT_TRUE(aberto);
    });
    // A new modality takes the supplier's bank only where it has none.
    Adiciona(j, 341, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      auto sai = [&] {
        maos::Sobre(m.dbeBancoModalidade, "341");
        vcl::UserClick(m.Banco(341)->valor);
      };
      q.FieldByName("CODIGO_BANCO_FORNECEDOR")->SetValue(rtl::Variant());
      sai();
      EXPECT_EQ(q.FieldByName("CODIGO_BANCO_FORNECEDOR")->AsInteger(), 341);
      q.FieldByName("CODIGO_BANCO_FORNECEDOR")->SetValue(1);
      sai();
      EXPECT_EQ(q.FieldByName("CODIGO_BANCO_FORNECEDOR")->AsInteger(), 1);
      EXPECT_EQ(Texto(q, "BANCO_CREDITO"), "Banco do Brasil");
    });
    // Sofisa refuses an unknown supplier bank.
    Modifica(j, sofisa, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      TControlesBanco* b = m.Banco(637);
      maos::Sobre(b->bancoFornecedor, "998");
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                      "Banco do Fornecedor não Localizado! Por favor, verifique!");
      vcl::UserClick(b->agencia);
      EXPECT_TRUE(b->bancoFornecedor->Focused()) << "o banco recusado segura o campo";
      EXPECT_TRUE(q.FieldByName("BANCO_CREDITO")->IsNull());
      Digita(b->bancoFornecedor, "341", b->agencia);
      EXPECT_EQ(Texto(q, "BANCO_CREDITO"), "Itaú");
    });
    // Banco do Brasil's own bank empties the clearing code; another keeps it.
    Modifica(j, brasil, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      TControlesBanco* b = m.Banco(1);
      Digita(b->bancoFornecedor, "341", b->agencia);
      EXPECT_EQ(Texto(q, "CODIGO_COMPENSACAO"), "018");
      Digita(b->bancoFornecedor, "1", b->agencia);
      EXPECT_TRUE(q.FieldByName("CODIGO_COMPENSACAO")->IsNull());
      EXPECT_EQ(Texto(q, "BANCO_CREDITO"), "Banco do Brasil");
    });
    // The Citibank branch: a known code shows its name, another is kept with no name.
    Modifica(j, citi, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      TControlesBanco* b = m.Banco(745);
      ASSERT_TRUE(m.pnlFilialCCCtb->Visible());
      Digita(m.dbeFilialCitiBank, "010", b->agencia);
      EXPECT_EQ(m.lblFilialCitiBank->Caption(), "CURITUBA");
      Digita(m.dbeFilialCitiBank, "002", b->agencia);
      EXPECT_EQ(m.lblFilialCitiBank->Caption(), "");
      EXPECT_EQ(Texto(q, "CODIGO_FILIAL"), "002");
      Escolhe(dialogos, "Código", rtl::Variant(std::string("016")), [](TF_PesquisaGlobal& p) {
        EXPECT_FALSE(p.WordSearch);
        EXPECT_EQ(p.Query->RecordCount(), 11);
      });
      vcl::UserClick(m.psqFilialCitiBank);
      EXPECT_EQ(Texto(q, "CODIGO_FILIAL"), "016");
      vcl::UserClick(b->agencia);
      EXPECT_EQ(m.lblFilialCitiBank->Caption(), "RIBEIRÃO PRETO");
      testsupport::Screenshot(m, "modalidade-citibank-filial");
    });
  });
}

TEST_F(JanelaModalidade, TributeCodesFromTheInssParametersAndTheGpsTable) {
  Exec("INSERT INTO ZELTA_RH.PARAMETRO_PAGAMENTO_INSS (ID_PARAMETRO_PAGAMENTO_INSS,"
       " CODIGO_PAGAMENTO, DESCRICAO) VALUES (41, '2100', 'Empresas em Geral CNPJ')");
  const std::int64_t itau = Modalidade(titulo, 341, "16", 1);
  const std::int64_t hsbc = Modalidade(titulo, 399, "34", 1);
  const std::int64_t unibanco = Modalidade(titulo, 409, "07", 1);
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    Modifica(j, itau, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      TControlesBanco* b = m.Banco(341);
      auto& c = m.Consultas(*b);
      ASSERT_TRUE(c.inss && c.inss->Visible());
      vcl::TWinControl* outro = b->edtExercicio;
      ASSERT_TRUE(c.inss->CanFocus());
      ASSERT_TRUE(outro->CanFocus());
      Digita(c.inss, "2100", outro);
      EXPECT_EQ(q.FieldByName("ID_PARAMETRO_PAGAMENTO_INSS")->AsInteger(), 41);
      EXPECT_EQ(Texto(q, "DESCRICAO_PARAMETRO_PAG_INSS"), "Empresas em Geral CNPJ");
      EXPECT_TRUE(c.descricaoInss->Visible());
      testsupport::Screenshot(m, "modalidade-itau-inss");
      // 0 is left alone.
      Digita(c.inss, "0", outro);
      EXPECT_EQ(q.FieldByName("ID_PARAMETRO_PAGAMENTO_INSS")->AsInteger(), 41);
      // An unknown code: told, the identifier and description cleared, the code kept.
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Código de Pagamento não localizado!");
      Digita(c.inss, "9999", outro);
      EXPECT_TRUE(q.FieldByName("ID_PARAMETRO_PAGAMENTO_INSS")->IsNull());
      EXPECT_TRUE(q.FieldByName("DESCRICAO_PARAMETRO_PAG_INSS")->IsNull());
      EXPECT_EQ(Texto(q, "CODIGO_PARAMETRO_PAG_INSS"), "9999");
      // Picked by its description.
      Escolhe(dialogos, "Código", rtl::Variant(std::string("2100")));
      vcl::UserClick(c.pesquisaInss);
      EXPECT_EQ(q.FieldByName("ID_PARAMETRO_PAGAMENTO_INSS")->AsInteger(), 41);
    });
    // HSBC: an unknown code empties the description and the identifier, without a message.
    Modifica(j, hsbc, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      ASSERT_TRUE(m.dbeInssHSBC);
      TControlesBanco* b = m.Banco(399);
      Digita(m.dbeInssHSBC, "2100", b->agencia);
      EXPECT_EQ(q.FieldByName("ID_PARAMETRO_PAGAMENTO_INSS")->AsInteger(), 41);
      EXPECT_EQ(Texto(q, "DESCRICAO_PARAMETRO_PAG_INSS"), "Empresas em Geral CNPJ");
      Digita(m.dbeInssHSBC, "7777", b->agencia);
      EXPECT_TRUE(q.FieldByName("ID_PARAMETRO_PAGAMENTO_INSS")->IsNull());
      EXPECT_EQ(Texto(q, "DESCRICAO_PARAMETRO_PAG_INSS"), "");
    });
    // Unibanco: the code and the document type picked from the GPS table, each on its own.
    Modifica(j, unibanco, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      Escolhe(dialogos, "Código", rtl::Variant(2100LL), [](TF_PesquisaGlobal& p) {
        EXPECT_FALSE(p.WordSearch);
        EXPECT_EQ(p.Query->RecordCount(), 74);
        p.Query->First();
        EXPECT_EQ(p.Query->FieldByName("Tipo documento")->AsString(), "1");
        // The clerk tells the codes apart by their descriptions, not only the quoted few.
        for (const auto& [codigo, descricao] : std::vector<std::pair<long long, std::string>>{
                 {1406, "Facultativo - Recolhimento Mensal - NIT/PIS/PASEP"},
                 {2631, "Contribuição Retida sobre a NF/Fatura da Empresa Prestadora de Serviço"
                        " CNPJ"},
                 {2704, "Comercialização da Produção Rural CEI"}}) {
          ASSERT_TRUE(p.Query->Locate("Código", rtl::Variant(codigo))) << codigo;
          EXPECT_EQ(p.Query->FieldByName("Descrição")->AsString(), descricao);
        }
        testsupport::Screenshot(p, "pesquisa-codigos-gps");
      });
      vcl::UserClick(m.psqCodPagGPSUnb);
      EXPECT_EQ(Texto(q, "CODIGO_RECEITA_TRIBUTO"), "2100");
      EXPECT_EQ(Texto(q, "TIPO_DOCUMENTO"), "");
      Escolhe(dialogos, "Código", rtl::Variant(2100LL));
      vcl::UserClick(m.psqTipoDocUnb);
      EXPECT_EQ(Texto(q, "TIPO_DOCUMENTO"), "3");
      testsupport::Screenshot(m, "modalidade-unibanco-gps");
    });
  });
}

TEST_F(JanelaModalidade, FieldRulesAndClearButtonsAmongTheLookUps) {
  const std::int64_t dda = Modalidade(titulo, 237, "30", 1);
  const std::int64_t doc = Modalidade(titulo, 237, "05", 1);
  const std::int64_t hsbc = Modalidade(titulo, 399, "01", 1);
  const std::int64_t santander = Modalidade(titulo, 33, "11", 1);
  const std::int64_t real = Modalidade(titulo, 356, "31", 1);
  Exec("UPDATE ZELTA_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_BANCO_FORNECEDOR = 341,"
       " CODIGO_BARRA_BOLETO = '82620000001507500442026123000000000012345678'"
       " WHERE ID_TITULO_PAGAR_MODALIDADE IN (:S, :R)",
       {{"S", santander}, {"R", real}});
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    // DDA: the tracked slip's panel only for another bank than Bradesco.
    Modifica(j, dda, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      ASSERT_TRUE(m.DBEdit115->CanFocus());
      vcl::TWinControl* outro = m.Banco(237, lqPagfor)->valor;
      for (auto [banco, painel] : {std::pair{"237", false}, {"341", true}, {"", false}}) {
        SCOPED_TRACE(banco);
        maos::Sobre(m.DBEdit115, banco);
        vcl::UserClick(outro);
        EXPECT_EQ(m.Panel14->Visible(), painel);
      }
      EXPECT_TRUE(q.FieldByName("BANCO_CREDITO")->IsNull());
      // A favoured name makes the person "F", whatever it was.
      TControlesBanco* b = m.Banco(237, lqPagfor);
      q.FieldByName("TIPO_PESSOA_FAVORECIDO")->SetValue(std::string("J"));
      Digita(m.Find<vcl::TDBEdit>("dbeFavorecidoTabBradesco"), "Ana Souza", b->valor);
      EXPECT_EQ(Texto(q, "TIPO_PESSOA_FAVORECIDO"), "F");
    });
    // The balance-check time leaves a DOC/TED type: "D" kept, none becomes "C".
    Modifica(j, doc, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      TControlesBanco* b = m.Banco(237, lqPagfor);
      ASSERT_TRUE(m.edtHoraConsultaSaldo->CanFocus());
      for (auto [antes, depois] : {std::pair{"D", "D"}, {"", "C"}, {"X", "C"}}) {
        q.FieldByName("CAMPO_LIVRE")->SetValue(*antes ? rtl::Variant(std::string(antes))
                                                      : rtl::Variant());
        vcl::UserClick(m.edtHoraConsultaSaldo);
        vcl::UserClick(b->valor);
        EXPECT_EQ(Texto(q, "CAMPO_LIVRE"), depois) << antes;
      }
    });
    // HSBC: a payee's document leaves purpose 20 where there was none.
    Modifica(j, hsbc, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      TControlesBanco* b = m.Banco(399);
      q.FieldByName("FINALIDADE_DOC")->SetValue(rtl::Variant());
      Digita(m.Find<vcl::TDBEdit>("dbeCnpjCpfTabHSBC"), "11222333000181", b->valor);
      EXPECT_EQ(Texto(q, "FINALIDADE_DOC"), "20");
    });
    // Bills: the clear button empties the barcode and its field.
    Modifica(j, santander, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      TControlesBanco* b = m.Banco(33);
      vcl::UserClick(m.Consultas(*b).limpaCodBarContas);
      EXPECT_EQ(b->codBarContas->Text(), "");
      EXPECT_TRUE(q.FieldByName("CODIGO_BARRA_BOLETO")->IsNull());
      EXPECT_EQ(m.ActiveControl(), b->codBarContas);
    });
    // A stored slip shows its bank's name at once; F3 does nothing while the search is off.
    Modifica(j, real, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      TControlesBanco* b = m.Banco(356);
      EXPECT_EQ(b->lblNomeBancoBoleto->Caption(), "Itaú");
      b->pesquisaBanco->SetEnabled(false);
      vcl::UserKey(b->bancoFornecedor, 114);  // no search dialog is scripted
      EXPECT_EQ(q.FieldByName("CODIGO_BANCO_FORNECEDOR")->AsInteger(), 341);
    });
  });
}

TEST_F(JanelaModalidade, SlipBankChecksEndInTheTypeCheckAndTheFormsRunThemAgain) {
  auto tipo = [&](std::int64_t id, int banco, int padrao, const char* descricao) {
    Exec("INSERT INTO ZELTA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO,"
         " CODIGO_BARRA_PADRAO) VALUES (:I, :B, :D, :P)",
         {{"I", id}, {"B", banco}, {"D", std::string(descricao)}, {"P", padrao}});
  };
  tipo(81, 237, 1, "BOLETO BRADESCO");
  tipo(82, 237, 0, "OUTRO BRADESCO");
  tipo(83, 341, 1, "BOLETO ITAÚ");
  // Bradesco's default cuts the currency from the barcode and keeps the whole line.
  for (auto [leiaute, campo, descricao, tamanho] :
       {std::tuple{0, "MOEDA", "Moeda", 1}, {1, "LINHA_DIGITAVEL_BOLETO", "Linha", 47}})
    Exec("INSERT INTO ZELTA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR,"
         " CODIGO_BANCO, ORDEM, NOME_CAMPO, DESCRICAO, POSICAO, TAMANHO, TIPO) VALUES"
         " (ZELTA_FIN.SQ_CONFIG_BOLETO.NEXTVAL, 81, 237, 1, :N, :D, :P, :T, :K)",
         {{"N", std::string(campo)}, {"D", std::string(descricao)}, {"P", leiaute ? 1 : 4},
          {"T", tamanho}, {"K", leiaute}});
  auto boleto = [&](std::int64_t id, rtl::Variant banco, rtl::Variant tipoCodBar) {
    Exec("UPDATE ZELTA_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_BANCO_FORNECEDOR = :B,"
         " ID_TIPO_CODBAR = :T WHERE ID_TITULO_PAGAR_MODALIDADE = :I",
         {{"B", banco}, {"T", tipoCodBar}, {"I", id}});
    return id;
  };
  const std::int64_t itau = boleto(Modalidade(titulo, 341, "31", 1), 237, 82);
  const std::int64_t pagfor = boleto(Modalidade(titulo, 237, "31", 1), 237, rtl::Variant());
  const std::int64_t hsbc = Modalidade(titulo, 399, "01", 1);
  const std::int64_t sicoob = boleto(Modalidade(titulo, 756, "30", 1), 237, rtl::Variant());
  const std::int64_t sicoobConta = boleto(Modalidade(titulo, 756, "01", 1), 998, rtl::Variant());
  auto grade = [](TF_Titulo_Pagar_Detalhe_Modalidade& m) { return LinhasGradeBoleto(m); };
  auto tipoDe = [](data::TQuery& q) { return q.FieldByName("ID_TIPO_CODBAR")->AsInteger(); };
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    Modifica(j, itau, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      TControlesBanco* b = m.Banco(341);
      TControlesBoleto* c = m.BoletoAtual();
      ASSERT_TRUE(c);
      // Opening keeps the type the clerk chose for the row's bank; leaving the bank ends in
      // the type's own check, which names the type and builds its grid.
      EXPECT_EQ(tipoDe(q), 82);
      Digita(b->bancoBoleto, "237", b->valor);
      EXPECT_EQ(tipoDe(q), 82);
      EXPECT_EQ(c->rotuloTipo->Caption(), "OUTRO BRADESCO");
      // A type without fields shows no grid, rather than its bare scroll bar.
      EXPECT_TRUE(grade(m).empty());
      EXPECT_FALSE(c->grade->Visible());
      vcl::Application->ProcessMessages();
      testsupport::Screenshot(m, "modalidade-itau-boleto-sem-campos");
      Digita(b->bancoBoleto, "341", b->valor);
      EXPECT_EQ(tipoDe(q), 83);
      EXPECT_EQ(c->rotuloTipo->Caption(), "BOLETO ITAÚ");
      // An empty bank is refused there, the clerk sent back to it.
      maos::Sobre(b->bancoBoleto, "");
      dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                      "Informe o banco do fornecedor/pagamento para continuar!");
      vcl::UserClick(b->valor);
      EXPECT_EQ(m.ActiveControl(), b->bancoBoleto);
      Digita(b->bancoBoleto, "237", b->valor);
    });
    Modifica(j, pagfor, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      TControlesBanco* b = m.Banco(237, lqPagfor);
      TControlesBoleto* c = m.BoletoAtual();
      ASSERT_TRUE(c);
      // Opening checks the slip's bank: a row without a type takes the bank's default.
      EXPECT_EQ(tipoDe(q), 81);
      EXPECT_EQ(b->lblNomeBancoBoleto->Caption(), "Bradesco");
      EXPECT_EQ(c->rotuloTipo->Caption(), "BOLETO BRADESCO");
      EXPECT_EQ(grade(m), std::vector<std::string>{"MOEDA= "});
      EXPECT_TRUE(c->grade->Visible());
      // The layout choice runs the bank's exit, which settles a type emptied meanwhile.
      q.FieldByName("ID_TIPO_CODBAR")->SetValue(rtl::Variant());
      m.rg_Linha_Barra->UserSelect(1);
      EXPECT_EQ(m.lb_Linha_Barra->Caption(), "Linha Digitável");
      EXPECT_EQ(tipoDe(q), 81);
      EXPECT_EQ(grade(m), std::vector<std::string>{"LINHA_DIGITAVEL_BOLETO= "});
      // The slip form chosen again checks the bank now on the row.
      q.FieldByName("CODIGO_BANCO_FORNECEDOR")->SetValue(341);
      m.DBComboBox1->UserSelect(0);
      m.DBComboBox1->UserSelect(6);
      EXPECT_EQ(b->lblNomeBancoBoleto->Caption(), "Itaú");
      EXPECT_EQ(tipoDe(q), 83);
      // The DOC page has its own supplier bank: F3 searches, a pick names the bank.
      m.DBComboBox1->UserSelect(2);
      ASSERT_TRUE(m.DBEdit26->CanFocus());
      vcl::UserClick(m.DBEdit26);
      Escolhe(dialogos, "Código", rtl::Variant(1LL), [](TF_PesquisaGlobal& p) {
        EXPECT_TRUE(p.WordSearch);
        EXPECT_EQ(p.ResultField, 2);
      });
      vcl::UserKey(m.DBEdit26, 114);
      EXPECT_EQ(q.FieldByName("CODIGO_BANCO_FORNECEDOR")->AsInteger(), 1);
      EXPECT_EQ(Texto(q, "BANCO_CREDITO"), "Banco do Brasil");
      Escolhe(dialogos, "Código", rtl::Variant(), nullptr);
      vcl::UserClick(m.SpeedButton3);
      EXPECT_EQ(q.FieldByName("CODIGO_BANCO_FORNECEDOR")->AsInteger(), 1);
      Digita(m.DBEdit26, "341", b->valor);
      EXPECT_EQ(Texto(q, "BANCO_CREDITO"), "Itaú");
      testsupport::Screenshot(m, "modalidade-pagfor-doc");
    });
    Modifica(j, hsbc, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      TControlesBanco* b = m.Banco(399);
      // HSBC's own slips: a supplier bank the clerk emptied becomes HSBC and is checked at once.
      maos::Sobre(b->bancoFornecedor, "");
      m.DBComboBox2->UserSelect(6);
      EXPECT_EQ(q.FieldByName("CODIGO_BANCO_FORNECEDOR")->AsInteger(), 399);
      EXPECT_EQ(b->lblNomeBancoBoleto->Caption(), "HSBC");
      // The credit form names the bank again.
      q.FieldByName("BANCO_CREDITO")->SetValue(std::string("X"));
      m.DBComboBox2->UserSelect(0);
      EXPECT_EQ(Texto(q, "BANCO_CREDITO"), "HSBC");
    });
    Modifica(j, sicoob, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      TControlesBanco* b = m.Banco(756);
      // The layout checks the slip's bank on opening; the grid's value column writes back.
      EXPECT_EQ(b->lblNomeBancoBoleto->Caption(), "Bradesco");
      EXPECT_EQ(tipoDe(q), 81);
      EXPECT_EQ(grade(m), std::vector<std::string>{"MOEDA= "});
      vcl::Application->ProcessMessages();
      ASSERT_TRUE(m.DBEdit184->CanFocus());
      Digita(m.DBEdit184, "9", b->valor);
      EXPECT_EQ(Texto(q, "MOEDA"), "9");
    });
    // An unknown bank on a credit form is refused once as the window opens, and the tab is
    // laid out whole.
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Banco do Fornecedor não Localizado! Por favor, verifique!");
    Modifica(j, sicoobConta, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m, data::TQuery& q) {
      TControlesBanco* b = m.Banco(756);
      EXPECT_EQ(AbasVisiveis(m.PageControl1), std::vector<std::string>{"TbSSicoob"});
      EXPECT_TRUE(b->pagina[pgCredito]->TabVisible());
      EXPECT_TRUE(q.FieldByName("BANCO_CREDITO")->IsNull());
    });
  });
}

TEST(TabelasConsultaModalidade, GpsCodesAndCitibankBranchesInTheirOrder) {
  const auto gps = CodigosGps();
  ASSERT_EQ(gps.size(), 74u);
  for (std::size_t i = 1; i < gps.size(); ++i) EXPECT_LT(gps[i - 1].codigo, gps[i].codigo);
  std::map<std::string, int> porTipo;
  for (const TCodigoGps& c : gps) ++porTipo[c.tipoDocumento];
  EXPECT_EQ(porTipo, (std::map<std::string, int>{
                         {"1", 4}, {"2", 13}, {"3", 29}, {"6", 11}, {"7", 12}, {"8", 3}, {"9", 2}}));
  // A description names the identifier its document type is filled with: a description held
  // under the wrong type would send the payment with the wrong identifier.
  const std::map<std::string, std::string> identificador{
      {"1", "DEBCAD"}, {"2", "Referência"}, {"3", "CNPJ"}, {"6", "CEI"},
      {"7", "NIT/PIS/PASEP"}, {"8", "NB"}, {"9", "Número do Título de Cobrança"}};
  for (const TCodigoGps& c : gps) {
    const std::string descricao = c.descricao;
    if (descricao.empty()) continue;
    EXPECT_NE(descricao.find(identificador.at(c.tipoDocumento)), std::string::npos) << c.codigo;
  }
  const auto filiais = FiliaisCitiBank();
  ASSERT_EQ(filiais.size(), 11u);
  EXPECT_STREQ(filiais[0].codigo, "001");
  EXPECT_STREQ(filiais[7].filial, "CURITUBA");
  EXPECT_STREQ(filiais[10].codigo, "021");
}

}  // namespace
