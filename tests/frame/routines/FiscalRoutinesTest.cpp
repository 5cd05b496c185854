#include <gtest/gtest.h>

#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "tests/frame/LibraryFixture.h"

// ------------------------------------------------ CNPJ and CPF

TEST(FormataDocumento, ZeroFilledAndMasked) {
  struct Caso {
    const char* texto;
    const char* cnpj;
    const char* cpf;
  } casos[] = {
      {"1234", "00.000.000/0012-34", "000.000.012-34"},
      {"11.222.333/0001-81", "11.222.333/0001-81", "112.223.330-00"},
      {"0011222333000181", "11.222.333/0001-81", "112.223.330-00"},  // leading zeros do not count
      {"112223330001819", "11.222.333/0001-81", "112.223.330-00"},   // digits past the width
      {"529.982.247-25", "00.052.998/2247-25", "529.982.247-25"},
      {"0", "00.000.000/0000-00", "000.000.000-00"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    std::string a = c.texto, b = c.texto;
    EXPECT_EQ(FormataCNPJ(a), c.cnpj);
    EXPECT_EQ(a, c.cnpj);  // the argument takes the result too
    EXPECT_EQ(FormataCPF(b), c.cpf);
    EXPECT_EQ(b, c.cpf);
  }
  std::string semDigito = "abc./-";
  EXPECT_THROW(FormataCNPJ(semDigito), rtl::EConvertError);
  EXPECT_THROW(FormataCPF(semDigito), rtl::EConvertError);
  EXPECT_EQ(semDigito, "abc./-");
}

using Fiscal = LibraryTest;

TEST_F(Fiscal, CnpjAndCpfCheckedByTheDatabase) {
  struct Caso {
    const char* documento;
    bool valido;
  } casos[] = {
      {"11.222.333/0001-81", true},  {"11222333000181", true}, {"11.222.333/0001-82", false},
      {"11.222.333/0001-18", false}, {"529.982.247-25", true}, {"111.444.777-35", true},
      {"111.444.777-36", false},     {"1234", false},          {"", false},
      {"99.999.999/9999-99", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.documento);
    EXPECT_EQ(CNPJValido(c.documento), c.valido);
  }
  // The placeholder is refused whatever the database answers.
  db().StoredCode().Register("ZELTA_MAT.CNPJ", [](data::StoredCall&) { return rtl::Variant("S"); });
  EXPECT_FALSE(CNPJValido("99.999.999/9999-99"));
  EXPECT_TRUE(CNPJValido("99999999999999"));
}

// ------------------------------------------------ access key

namespace {

// The tax authority manual's example key: GO, 2006-04, CNPJ 33009911002506,
// model 55, series 012, number 780, check digit 5.
const std::string kChave = "52060433009911002506550120000007800267301615";
const rtl::TDateTime kEmissao = rtl::EncodeDate(2006, 4, 10);

std::string ComDigito(const std::string& base43) {
  return base43 + Modulo11(base43, 9, false);
}

const std::string kCabecalho =
    "Divergencia entre Chave de Acesso e Informação Digitada na Nota: \r\n";
const std::string kRodape = "Por Favor Corrija a Informação e Tente Novamente!";

}  // namespace

TEST(ValidaChaveAcesso, ChecksTheKeyAgainstTheTypedData) {
  struct Caso {
    const char* nome;
    std::string chave;
    int estado;
    std::string cnpj;
    rtl::TDateTime data;
    int modelo, serie;
    std::int64_t numero;
    std::string segundo;
    std::string esperado;
  } casos[] = {
      {"all match", kChave, 52, "33009911002506", kEmissao, 55, 12, 780, "", ""},
      {"43 digits", kChave.substr(0, 43), 0, "", kEmissao, 0, 0, 0, "",
       "Chave de Acesso deve possuir 44 dígitos\r\n"},
      {"45 digits", kChave + "1", 52, "33009911002506", kEmissao, 55, 12, 780, "",
       "Chave de Acesso deve possuir 44 dígitos\r\n"},
      {"wrong check digit", kChave.substr(0, 43) + "4", 52, "33009911002506", kEmissao, 55, 12, 780,
       "", "Chave de Acesso Inválida!\r\n"},
      {"no CNPJ: only the check digit", kChave, 35, "", rtl::EncodeDate(2020, 1, 1), 65, 1, 1, "",
       ""},
      {"CNPJ left-filled", ComDigito("5206040000012345678955012000000780026730161"), 52,
       "123456789", kEmissao, 55, 12, 780, "x", ""},
      {"everything differs", kChave, 43, "11222333000181", rtl::EncodeDate(2007, 5, 1), 65, 1, 781,
       "52998224725",
       kCabecalho +
           "   Estado inválido\r\n   Mês Inválido\r\n   Ano Inválido\r\n   CNPJ/CPF inválido\r\n"
           "   Modelo inválido\r\n   Série inválida\r\n   Número inválido\r\n" +
           kRodape},
      {"issuer is the second document", kChave, 52, "11222333000181", kEmissao, 55, 12, 780,
       "33009911002506", ""},
      {"other issuer without second document", kChave, 52, "11222333000181", kEmissao, 55, 12, 780,
       "", ""},
      {"other issuer, series 890", ComDigito("5206043300991100250655890000000780026730161"), 52,
       "11222333000181", kEmissao, 55, 890, 780, "52998224725", ""},
      {"other issuer, series 900", ComDigito("5206043300991100250655900000000780026730161"), 52,
       "11222333000181", kEmissao, 55, 900, 780, "52998224725",
       kCabecalho + "   CNPJ/CPF inválido\r\n" + kRodape},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(ValidaChaveAcesso(c.chave, c.estado, c.cnpj, c.data, c.modelo, c.serie, c.numero,
                                c.segundo),
              c.esperado);
  }
  EXPECT_THROW(ValidaChaveAcesso("X5206043300991100250655012000000780026730161", 52, "1", kEmissao,
                                 55, 12, 780, ""),
               rtl::EConvertError);
}

// ------------------------------------------------ bank slips

namespace {

TMensagem AvisoHomologacao(const std::string& conta, const std::string& especie) {
  return {tmAviso, ".:: Advertência ::.",
          "ATENÇÃO: Não está homologada a impressão de boleto para a conta " + conta +
              ", espécie de cobrança " + especie +
              "  e não será possível a emissão do boleto, por favor, contacte o administrador do "
              "sistema!"};
}

const TMensagem kAvisoTransmissao{
    tmAviso, ".:: Advertência ::.",
    "ATENÇÃO: o boleto só poderá ser impresso após a transmissão da nota !"};

}  // namespace

class Slips : public LibraryTest {
 protected:
  Slips() {
    // Bank 1 collects on account 10 by default; account 20 is a title's own,
    // account 30 a correspondent's.
    Exec(
        "INSERT INTO ZELTA_FIN.BANCO (CODIGO_BANCO, NOME, SEQUENCIAL_CONTA_CORRENTE)"
        " VALUES (1, 'Banco Um', 10)");
    Exec(
        "INSERT INTO ZELTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
        "NUMERO_CONTA, DIGITO) VALUES (10, 1, '12345', '6')");
    Exec(
        "INSERT INTO ZELTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
        "NUMERO_CONTA, DIGITO) VALUES (20, 1, '777', '1')");
    Exec(
        "INSERT INTO ZELTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
        "NUMERO_CONTA, DIGITO) VALUES (30, 1, '999', '0')");
    Exec("INSERT INTO ZELTA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA, SEQUENCIAL_CONTA_CORRENTE) VALUES (1, 1, 10)");
    Exec("INSERT INTO ZELTA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA, SEQUENCIAL_CONTA_CORRENTE) VALUES (2, 1, 30)");
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SITUACAO,"
        " ID_NOTA_FISCAL) VALUES (100, 5001, 'G', 500)");
    Exec(
        "INSERT INTO ZELTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, FORMA_EMISSAO) VALUES (500, "
        "'A', 1)");
  }
  void Titulo(int id, int especie, rtl::Variant conta, rtl::Variant correspondente, int nota) {
    Exec(
        "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
        " NUMERO_TITULO, ID_ESPECIE_COBRANCA, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE,"
        " SEQ_CONTA_CORRESPONDENTE) VALUES (:ID, 1, :ID, :ESPECIE, 1, :CONTA, :CORR)",
        {{"ID", id}, {"ESPECIE", especie}, {"CONTA", conta}, {"CORR", correspondente}});
    Exec("INSERT INTO ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB,"
         " SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA)"
         " VALUES (:ID, :ID, NULL, :NOTA)",
         {{"ID", id}, {"NOTA", nota}});
  }
  void Nfe(const char* situacao, int forma) {
    Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = :S, FORMA_EMISSAO = :F",
         {{"S", situacao}, {"F", forma}});
  }
};

TEST_F(Slips, HomologatedPairOnly) {
  EXPECT_TRUE(BoletoHomologado("12345-6", true, 1, 10));
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(BoletoHomologado("777-1", false, 1, 20));
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(BoletoHomologado("777-1", true, 12, 20));
  EXPECT_EQ(shown, std::vector<TMensagem>{AvisoHomologacao("777-1", "00012")});
}

TEST_F(Slips, TitleAccountIsCorrespondentThenOwnThenBanks) {
  Titulo(1, 1, nullptr, nullptr, 100);  // bank's account 10
  Titulo(2, 1, 20, 30, 100);            // correspondent 30
  Titulo(3, 1, 20, nullptr, 100);       // own account 20: not homologated
  EXPECT_TRUE(PermiteBoletoTitulo(1));
  EXPECT_TRUE(PermiteBoletoTitulo(2));
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(PermiteBoletoTitulo(3));
  EXPECT_EQ(shown, std::vector<TMensagem>{AvisoHomologacao("777-1", "00001")});
  shown.clear();
  EXPECT_FALSE(PermiteBoletoTitulo(99));  // no such title: no message
  EXPECT_TRUE(shown.empty());
}

TEST_F(Slips, TitleWaitsForTheInvoicesTransmission) {
  Titulo(1, 1, nullptr, nullptr, 100);
  Titulo(2, 1, nullptr, nullptr, 101);  // invoice without NF-e
  struct Caso {
    const char* situacao;
    int forma;
    bool permite;
  } casos[] = {{"A", 1, true}, {"P", 1, false}, {"P", 9, true}, {"D", 1, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.situacao) + std::to_string(c.forma));
    shown.clear();
    Nfe(c.situacao, c.forma);
    EXPECT_EQ(PermiteBoletoTitulo(1), c.permite);
    EXPECT_EQ(shown,
              c.permite ? std::vector<TMensagem>{} : std::vector<TMensagem>{kAvisoTransmissao});
    EXPECT_TRUE(PermiteBoletoTitulo(2));
  }
}

TEST_F(Slips, EveryGroupOfTheInvoiceIsAsked) {
  Titulo(1, 1, nullptr, nullptr, 100);
  Titulo(2, 1, nullptr, nullptr, 100);  // same group as 1
  Titulo(3, 2, nullptr, nullptr, 100);  // kind 2 on account 10: not homologated
  Titulo(4, 1, 20, nullptr, 100);       // account 20: not homologated
  EXPECT_FALSE(PermiteBoletosNota(100));
  EXPECT_EQ(shown, (std::vector<TMensagem>{AvisoHomologacao("12345-6", "00002"),
                                           AvisoHomologacao("777-1", "00001")}));
  shown.clear();
  Exec("INSERT INTO ZELTA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA, SEQUENCIAL_CONTA_CORRENTE) VALUES (3, 2, 10)");
  Exec("INSERT INTO ZELTA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA, SEQUENCIAL_CONTA_CORRENTE) VALUES (4, 1, 20)");
  EXPECT_TRUE(PermiteBoletosNota(100));
  EXPECT_TRUE(PermiteBoletosNota(999));  // no titles
  EXPECT_TRUE(shown.empty());
}

// ------------------------------------------------ categories and CT-e right

TEST_F(Fiscal, OrderCategory) {
  Exec(
      "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA)"
      " VALUES (1, 'Venda', 1)");
  Exec(
      "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA)"
      " VALUES (2, 'Antiga', 0)");
  Exec(
      "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA)"
      " VALUES (3, 'Sem flag', NULL)");
  EXPECT_TRUE(CategoriaAtiva(1));
  EXPECT_TRUE(CategoriaAtiva(3));
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(CategoriaAtiva(2));
  EXPECT_FALSE(CategoriaAtiva(9));
  EXPECT_EQ(shown,
            (std::vector<TMensagem>{{tmErro, "Atenção", "Atenção! Esta categoria está desativada!"},
                                    {tmAviso, "Atenção", "Categoria não cadastrada!"}}));
  SetDatabase1(nullptr);
  EXPECT_TRUE(CategoriaAtiva(0));  // no category: nothing to ask
}

TEST_F(Fiscal, RightToIssueCte) {
  const TMensagem aviso{
      tmAviso, "",
      "O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba "
      "\"Permissões\" sub-aba \"CTe\". Por Favor Verifique!"};
  EXPECT_THROW(ValidaPermissaoCTe(), rtl::EAbort);  // no employee row
  EXPECT_EQ(shown, std::vector<TMensagem>{aviso});
  Exec(
      "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME,"
      " CTE_PERMITIR_FATURAR) VALUES (1, 'Mariana', 'MSILVA', 0)");
  shown.clear();
  EXPECT_THROW(ValidaPermissaoCTe(), rtl::EAbort);
  EXPECT_EQ(shown.size(), 1u);
  shown.clear();
  for (const char* valor : {"1", "NULL"}) {
    Exec(std::string("UPDATE ZELTA_RH.FUNCIONARIO SET CTE_PERMITIR_FATURAR = ") + valor);
    EXPECT_NO_THROW(ValidaPermissaoCTe()) << valor;
  }
  EXPECT_TRUE(shown.empty());
}

// ------------------------------------------------ weighing of a load

class Weighing : public LibraryTest {
 protected:
  Weighing() {
    Exec("INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)");
    Exec("INSERT INTO ZELTA_PEC.CATEGORIA_PESAGEM VALUES (1, 'Expedição', 1)");
    Exec("INSERT INTO ZELTA_PEC.CATEGORIA_PESAGEM VALUES (2, 'Gado', 0)");
    // Load 10 is the master of 11; 20 is unrelated.
    for (auto [rom, mestre] : {std::pair{10, 0}, {11, 10}, {20, 0}})
      Exec(
          "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA,"
          " SEQUENCIAL_ROMANEIO_MESTRE) VALUES (:R, 1, SYSDATE, :M)",
          {{"R", rom}, {"M", mestre ? rtl::Variant(mestre) : rtl::Variant()}});
  }
  void Pesagem(int id, double diasAtras, int categoria, int cancelado, rtl::Variant tara) {
    Exec(
        "INSERT INTO ZELTA_PEC.PESAGEM (ID_PESAGEM, CODIGO_EMPRESA, ID_CATEGORIA_PESAGEM,"
        " DATA_CRIACAO, TARA, CANCELADO) VALUES (:ID, 1, :CAT, SYSDATE - :DIAS, :TARA, :CANC)",
        {{"ID", id}, {"CAT", categoria}, {"DIAS", diasAtras}, {"TARA", tara}, {"CANC", cancelado}});
  }
  void Usa(int romaneio, int pesagem) {
    Exec("UPDATE ZELTA_VEN.ROMANEIO SET ID_PESAGEM = :P WHERE SEQUENCIAL_ROMANEIO = :R",
         {{"P", pesagem}, {"R", romaneio}});
  }
};

TEST_F(Weighing, ProblemsInOrder) {
  const std::string cancelada = "Esta Pesagem está cancelada!\r\n";
  const std::string semTara = "Esta Pesagem não possui a tara informada!\r\n";
  const std::string categoria =
      "A categoria desta Pesagem não está configurada para estar disponível no Fechamento de "
      "Expedição! Verifique!";
  // The fixed clock is 09:30; a weighing from 08:00 today is of today.
  Pesagem(1, 0.0625, 1, 0, 15000.0);
  Pesagem(2, 3, 1, 0, 15000.0);  // three days ago: still usable
  Pesagem(3, 4, 1, 0, 15000.0);
  Pesagem(4, 1, 1, 1, nullptr);
  Pesagem(5, 1, 2, 0, 0.0);
  EXPECT_EQ(ValidaPesagemRomaneio(1, 10), "");
  EXPECT_EQ(ValidaPesagemRomaneio(2, 10), "");
  EXPECT_EQ(ValidaPesagemRomaneio(9, 10), "A Pesagem informada não está cadastrada!\r\n");
  EXPECT_EQ(ValidaPesagemRomaneio(3, 10),
            "A Pesagem informada foi criada a mais de 3 dias e não pode ser utilizada! Efetue uma "
            "nova pesagem!\r\n");
  EXPECT_EQ(ValidaPesagemRomaneio(4, 10), cancelada + semTara);
  EXPECT_EQ(ValidaPesagemRomaneio(5, 10), semTara + categoria);
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET DESABILITAR_PESAGEM_BALANCAO = 1");
  EXPECT_EQ(ValidaPesagemRomaneio(5, 10), semTara);
}

TEST_F(Weighing, SharedWithAnotherLoad) {
  Pesagem(1, 0, 1, 1, 15000.0);
  Usa(11, 1);  // the child of load 10 may share it
  EXPECT_EQ(ValidaPesagemRomaneio(1, 10), "Esta Pesagem está cancelada!\r\n");
  Usa(10, 1);  // and the master of load 11
  EXPECT_EQ(ValidaPesagemRomaneio(1, 11), "Esta Pesagem está cancelada!\r\n");
  Usa(20, 1);  // an unrelated load stops the checks that follow
  Exec("UPDATE ZELTA_PEC.PESAGEM SET TARA = 0");
  EXPECT_EQ(ValidaPesagemRomaneio(1, 10),
            "Esta Pesagem está cancelada!\r\n"
            "A Pesagem informada já está relacionada ao Romaneio: 20. Verifique!\r\n");
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET PERMITE_PESAGEM_MULT_ROMANEIO = 1");
  EXPECT_EQ(ValidaPesagemRomaneio(1, 10),
            "Esta Pesagem está cancelada!\r\nEsta Pesagem não possui a tara informada!\r\n");
}

// ------------------------------------------------ database functions

TEST_F(Fiscal, PayableDueDateReleaseAsksThePackage) {
  std::vector<rtl::Variant> args;
  db().StoredCode().Register("ZELTA_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR",
                             [&args](data::StoredCall& c) {
                               for (const auto& a : c.Args()) args.push_back(a.Value);
                               return rtl::Variant(1);
                             });
  rtl::TDateTime vencimento = rtl::EncodeDate(2026, 3, 20);
  EXPECT_EQ(LiberacaoVencimentoPagar("NF-123/1", "MSILVA", 1, 4321, vencimento), 1);
  ASSERT_EQ(args.size(), 5u);
  EXPECT_EQ(args[0].AsInteger(), 1);
  EXPECT_EQ(args[1].AsInteger(), 4321);
  EXPECT_EQ(args[2].AsString(), "NF-123/1");
  EXPECT_EQ(args[3].AsString(), "MSILVA");
  EXPECT_EQ(args[4].AsDateTime(), vencimento);
}

TEST_F(Fiscal, ReceivableTitleNumberFromThePackage) {
  Exec("INSERT INTO ZELTA.CONFIG_ZELTA (ATIVA_LOG_AUDITORIA) VALUES (1)");
  EXPECT_EQ(FormataNumeroTituloReceber("12345", "/", "00", 1, 3), "12345/03");
  EXPECT_EQ(FormataNumeroTituloReceber("12345", "", "", 1, 3), "12345-3");
}

TEST_F(Fiscal, SubstitutionTaxOperationOfANature) {
  Exec("INSERT INTO ZELTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, TIPO_NATUREZA,"
       " DESCRICAO, OPERACAO_ST_DIEF, OPERACAO_ST_DIEF_SEM) VALUES (5101, 'DE', 'Venda', 11, 12)");
  Exec("INSERT INTO ZELTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, TIPO_NATUREZA,"
       " DESCRICAO, OPERACAO_ST_DIEF, OPERACAO_ST_DIEF_SEM) VALUES (5102, 'XX', 'Outra', 21, 22)");
  EXPECT_EQ(OperacaoSTDief("'DE','FE'", 0, 5101).AsInteger(), 12);
  EXPECT_EQ(OperacaoSTDief("'DE','FE'", 10.5, 5101).AsInteger(), 11);
  EXPECT_EQ(OperacaoSTDief(" 'FE' , 'DE' ", 0.01, 5101).AsInteger(), 11);
  EXPECT_TRUE(OperacaoSTDief("'DE','FE'", 0, 5102).IsNull());
  EXPECT_THROW(OperacaoSTDief("'DE') OR (1=1", 0, 5102), rtl::Exception);
  EXPECT_THROW(OperacaoSTDief("'DE',", 0, 5102), rtl::Exception);
}

TEST(ArredondaMoeda, HalvesUpAndNegativesTowardZero) {
  struct Caso {
    double valor;
    std::int32_t esperado;
  } casos[] = {{2.5, 3},  {2.4999, 2},    {2.49999, 3},        {2.0, 2},
               {0.0, 0},  {0.5, 1},       {-2.5, -2},          {-2.7, -2},
               {-0.4, 0}, {1234.5, 1235}, {0.1 + 0.2 + 0.2, 1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor);
    EXPECT_EQ(ArredondaMoeda(c.valor), c.esperado);
  }
}
