// "&Importar" of the window of NF-e 3.10 and CT-e 2.00: its checks with the note's number and
// their captions, its whole-unit comparisons, the header and items it writes, its own release
// flags, the freight platform's unattended booking, and a note booked once however it fails.
#include <gtest/gtest.h>

#include "freightplatform/ImportacaoCTeMultiCTe.h"
#include "inbound/import/GravacaoImportacaoXml.h"
#include "inbound/import/GravacaoSegundaGeracaoImportacaoXml.h"
#include "inbound/intake/MultiCTeNotaEntrada.h"
#include "tests/inbound/import/SegundaGeracaoFixture.h"
#include "tests/support/DialogoDadosXmlTeste.h"
#include "tests/support/OutraEstacao.h"
#include "tests/support/TestDatabase.h"

namespace {

using vcl::DialogKind;

constexpr const char* kAbortada = "Importação não realizada!\r\rOperação interrompida.";

class SegundaGeracaoGravacao : public SegundaGeracaoTest {
 public:
  // The note's items as "material|quantity|conversion|purchase-unit qty|total|ICMS situation".
  std::vector<std::string> Itens(std::int64_t nota) {
    std::vector<std::string> r;
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_CONVERSAO, QUANTIDADE_UND, VALOR_TOTAL,"
        " SITUACAO_TRIBUTARIA_ICMS, CODIGO_NATUREZA_OPERACAO FROM ZELTA_MAT.ITEM_ENTRADA"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :N ORDER BY SEQUENCIAL_ITEM_ENTRADA");
    q.ParamByName("N")->SetAsInteger(nota);
    for (q.Open(); !q.Eof(); q.Next()) {
      std::string l;
      for (int i = 0; i < q.FieldCount(); ++i)
        l += (i ? "|" : "") + (q.Fields()[i]->IsNull() ? "null"
                               : q.Fields()[i]->DataType() == data::ftString
                                   ? q.Fields()[i]->AsString()
                                   : rtl::FormatFloat("0.##", q.Fields()[i]->AsFloat()));
      r.push_back(l);
    }
    return r;
  }
  // The converted quantity of the current row, as the clerk leaves it.
  static void Quantidade(TJanela& j, double q) {
    data::TMemoryTable& t = *j.RxMemoryData;
    t.Edit();
    t.FieldByName("QuantidadeConvertida")->SetAsFloat(q);
    t.Post();
  }
};

// Before the transaction: the newest window's four checks, each with the note's number.
TEST_F(SegundaGeracaoGravacao, TheChecksBeforeTheTransactionCarryTheNotesNumber) {
  struct Caso {
    const char* nome;
    std::function<void(TJanela&)> prepara;
    std::string mensagem;
  };
  const Caso casos[] = {
      {"sem data", [](TJanela&) {},
       "69711 - Operação não realizada! Data Entrada deve ser informada"},
      {"sem categoria", [](TJanela& j) { vcl::UserTypeDate(j.edt_Data, Hoje()); },
       "69711 - Operação não realizada! Categoria de Entrada deve ser informada."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Abre(segundageracao::Nfe310(69711), [&](TJanela& j) {
      c.prepara(j);
      dialogos.Expect(DialogKind::MessageBox, vcl::mrOk, c.mensagem);
      Importa(j);
      EXPECT_EQ(dialogos.Shown().back().caption, ".:: Informação ::.");
    });
    EXPECT_TRUE(erros.empty()) << erros.front();
    NadaGravado();
  }
}

// Inside it: an empty target (the product's box says "informação"), a CFOP of three
// characters; each message is followed by the booking's own error and nothing is written.
TEST_F(SegundaGeracaoGravacao, ARowIncompleteOrWithAShortCFOPStopsTheBooking) {
  struct Caso {
    const char* nome;
    std::string vazio, cfop;
    DialogKind tipo;
    std::string mensagem, titulo;
  };
  const Caso casos[] = {
      {"produto", "ProdutoPara", "1102", DialogKind::MessageBox,
       "69712 - Existe campo Para do produto que deve ser informado.", "informação"},
      {"CFOP", "CfopPara", "1102", DialogKind::MessageBox,
       "69712 - Existe campo Para do CFOP que deve ser informado.", "Informação"},
      {"Pis/Cofins", "CofinsPara", "1102", DialogKind::MessageBox,
       "69712 - Existe campo Para do Pis/Cofins que deve ser informado.", "Informação"},
      {"CFOP curto", "", "110", DialogKind::MessageDlg,
       "69712 - O Campo CFOP Para 110 não pode ser menor que 4 dígitos.", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Abre(segundageracao::Nfe310(69712), [&](TJanela& j) {
      Preenche(j);
      // As a DE-PARA row learned before the check came in would give it.
      j.Confere = false;
      Item(j, 1250, c.vazio, c.cfop);
      Quantidade(j, 10);
      j.Confere = true;
      dialogos.Expect(c.tipo, vcl::mrOk, c.mensagem);
      Importa(j);
      const vcl::ShownDialog& d = dialogos.Shown().back();
      EXPECT_EQ(d.text, c.mensagem);
      if (c.tipo == DialogKind::MessageBox) {
        EXPECT_EQ(d.caption, c.titulo);
      } else {
        EXPECT_EQ(d.type, vcl::mtWarning);
      }
      EXPECT_TRUE(j.B_Grava->Enabled());
    });
    EXPECT_EQ(Erro(), kAbortada);
    NadaGravado();
  }
}

// The payables against the note's total in whole units, halves to even.
TEST_F(SegundaGeracaoGravacao, PayablesAreComparedInWholeUnits) {
  struct Caso {
    const char* titulos;
    bool grava;
  };
  for (const Caso& c : {Caso{"999.60", true}, Caso{"1001.00", false}}) {
    SCOPED_TRACE(c.titulos);
    xmlteste::TNFe nfe = segundageracao::Nfe310(c.grava ? 69713 : 69714);
    nfe.total = "1000.40";
    nfe.dups = {{"001", "2026-04-10", c.titulos}};
    Abre(nfe, [&](TJanela& j) {
      Preenche(j);
      Item(j, 1000.40);
      Quantidade(j, 10);
      if (c.grava)
        Sucesso(std::to_string(nfe.numero));
      else
        dialogos.Expect(
            DialogKind::MessageBox, vcl::mrOk,
            std::to_string(nfe.numero) + " - Valor dos Títulos não confere com os itens da nota.");
      Importa(j);
    });
    if (c.grava) {
      EXPECT_TRUE(erros.empty()) << erros.front();
      EXPECT_NE(NotaDaChave(nfe.ChaveAcesso()), 0);
    } else {
      EXPECT_EQ(Erro(), kAbortada);
      EXPECT_EQ(NotaDaChave(nfe.ChaveAcesso()), 0);
    }
  }
}

// The payables' local company: the user's collection company when the user has one for the
// company, else the company's own setting for payables, else the company itself.
TEST_F(SegundaGeracaoGravacao, ThePayablesLocalCompanyFallsBackToTheCompanysSetting) {
  struct Caso {
    bool usuario;
    const char* propria;
    std::string esperada;
  };
  long numero = 69731;
  for (const Caso& c : {Caso{true, "4", "5"}, {false, "4", "4"}, {false, nullptr, "1"}}) {
    SCOPED_TRACE(c.esperada);
    Exec("DELETE FROM ZELTA_FIN.PARAMETRO_LOCAL_COBRANCA WHERE CODIGO_EMPRESA = 1");
    if (c.usuario)
      Exec(
          "INSERT INTO ZELTA_FIN.PARAMETRO_LOCAL_COBRANCA (USUARIO, CODIGO_EMPRESA,"
          " CODIGO_EMPRESA_LOCAL) VALUES (USER, 1, 5)");
    Exec(
        "UPDATE ZELTA_FIN.PARAMETROS SET CODIGO_EMPRESA_LOCAL_TIT_PAGAR = :P"
        " WHERE CODIGO_EMPRESA = 1",
        {{"P", c.propria ? rtl::Variant(std::atoi(c.propria)) : rtl::Variant()}});
    xmlteste::TNFe nfe = segundageracao::Nfe310(numero++);
    nfe.total = "100.00";
    nfe.dups = {{"001", "2026-04-10", "100.00"}};
    Abre(nfe, [&](TJanela& j) {
      Preenche(j);
      Item(j, 100.00);
      Quantidade(j, 10);
      Sucesso(std::to_string(nfe.numero));
      Importa(j);
    });
    ASSERT_TRUE(erros.empty()) << erros.front();
    EXPECT_EQ(Texto("SELECT CODIGO_EMPRESA_LOCAL FROM ZELTA_FIN.TITULO_PAGAR"
                    " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                    {{"N", NotaDaChave(nfe.ChaveAcesso())}}),
              c.esperada);
  }
}

// The comparisons themselves: a direct application's run against its distribution, and the
// payables, both in whole units with halves to even.
TEST(SegundaGeracaoComparacoes, DistributionAndPayablesCompareWholeUnits) {
  using importacaoxml::LinhaConferenciaDistribuicao;
  struct Caso {
    double itens, distribuicao;
    bool confere;
  };
  for (const Caso& c :
       {Caso{100.40, 100.00, true}, Caso{100.50, 100.00, true}, Caso{101.50, 101.00, false}}) {
    SCOPED_TRACE(c.itens);
    const auto r = importacaoxml::ProdutoComDistribuicaoDivergente({{"69201", 1, c.itens}},
                                                                   {{"69201", c.distribuicao}});
    EXPECT_EQ(r.has_value(), !c.confere);
    if (r) {
      EXPECT_EQ(importacaoxml::TextoDistribuicaoDivergente(*r),
                "Valor da Distribuição Financeira não confere com os itens da nota. Item:69201");
    }
  }
  // A product is checked from its first direct-application row: the row before it is not
  // counted, those after it are whatever their application.
  EXPECT_FALSE(importacaoxml::ProdutoComDistribuicaoDivergente(
      {{"69201", 0, 50}, {"69201", 1, 60}, {"69201", 0, 40}, {"69203", 0, 999}}, {{"69201", 100}}));
  EXPECT_TRUE(importacaoxml::TitulosConferemUnidades(999.60, "1000.40"));
  EXPECT_FALSE(importacaoxml::TitulosConferemUnidades(1001.00, "1000.40"));
}

// Without a converted quantity a return is refused too; a complement goes through.
TEST_F(SegundaGeracaoGravacao, AReturnNeedsItsQuantitiesAComplementDoesNot) {
  const std::int64_t entidade =
      Scalar("SELECT ID_ENTIDADE FROM ZELTA_MAT.FORNECEDOR WHERE CGC = :C",
             {{"C", xmlteste::CnpjFornecedor()}})
          .AsInteger();
  Exec(
      "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, CGC)"
      " VALUES (69715, :E, 'FRIGOMAQ EQUIPAMENTOS INDUSTRIAIS LTDA', :C)",
      {{"E", entidade}, {"C", xmlteste::CnpjFornecedor()}});
  for (const std::int64_t categoria : {kDevolucao, kComplemento}) {
    SCOPED_TRACE(categoria);
    xmlteste::TNFe nfe = segundageracao::Nfe310(categoria == kDevolucao ? 69715 : 69716);
    Abre(nfe, [&](TJanela& j) {
      Preenche(j, categoria);
      Item(j, 1250);
      Quantidade(j, 0);
      if (categoria == kDevolucao)
        dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                        "69715 - Atenção! Existem itens sem quantidade informada!\r\nPara gravar o "
                        "item é necessário que a quantidade esteja preenchida! Por Favor Verifique "
                        "os itens!");
      else
        Sucesso("69716");
      Importa(j);
    });
    if (categoria == kDevolucao) {
      EXPECT_EQ(Erro(), kAbortada);
      EXPECT_EQ(NotaDaChave(nfe.ChaveAcesso()), 0);
    } else {
      EXPECT_TRUE(erros.empty()) << erros.front();
      const std::int64_t nota = NotaDaChave(nfe.ChaveAcesso());
      // A quantity of 0 is written as it is; the unit value is the item's value.
      EXPECT_EQ(Itens(nota), std::vector<std::string>{"69201|0|10|10|1250|000|1102"});
      EXPECT_DOUBLE_EQ(Scalar("SELECT VALOR_UNITARIO FROM ZELTA_MAT.ITEM_ENTRADA"
                              " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                              {{"N", nota}})
                           .AsFloat(),
                       1250);
    }
  }
}

// The header's products and services by the document's kind.
TEST_F(SegundaGeracaoGravacao, ACTeIsAServiceAndAnNFeIsProducts) {
  xmlteste::TNFe nfe = segundageracao::Nfe310(69717);
  Abre(nfe, [&](TJanela& j) {
    Preenche(j);
    Item(j, 1250);
    Quantidade(j, 10);
    Sucesso("69717");
    Importa(j);
    EXPECT_TRUE(j.NotaGravada);
    EXPECT_FALSE(j.B_Grava->Enabled());
  });
  xmlteste::TCTe cte = segundageracao::Cte200(69718);
  Abre(cte, [&](TJanela& j) {
    Preenche(j);
    Completa(j, "1352");
    Quantidade(j, 1);
    Sucesso("69718");
    Importa(j);
  });
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_DOUBLE_EQ(Coluna("TOTAL_PRODUTOS", nfe.ChaveAcesso()).AsFloat(), 1250);
  EXPECT_DOUBLE_EQ(Coluna("VALOR_SERVICO", nfe.ChaveAcesso()).AsFloat(), 0);
  // modFrete 0 of the 3.10 document: freight paid by the issuer.
  EXPECT_EQ(Coluna("TIPO_FRETE", nfe.ChaveAcesso()).AsString(), "C");
  EXPECT_DOUBLE_EQ(Coluna("TOTAL_PRODUTOS", cte.ChaveAcesso()).AsFloat(), 0);
  EXPECT_DOUBLE_EQ(Coluna("VALOR_SERVICO", cte.ChaveAcesso()).AsFloat(), 100);
  EXPECT_TRUE(Coluna("ID_CONTRATO", nfe.ChaveAcesso()).IsNull());
  // The document is stored whole with its note, as the window holds it.
  const std::string xml = Coluna("ARQUIVO_XML", nfe.ChaveAcesso()).AsString();
  EXPECT_NE(xml.find("<nNF>69717</nNF>"), std::string::npos);
  EXPECT_TRUE(xml.ends_with("</nfeProc>"));
}

// One item per grouped row: rows of one material and the same taxes are one item, a row of
// another CFOP is an item of its own.
TEST_F(SegundaGeracaoGravacao, EachGroupedRowIsOneItem) {
  xmlteste::TNFe nfe = segundageracao::Nfe310(69719);
  nfe.total = "75.00";
  Abre(nfe, [&](TJanela& j) {
    Preenche(j);
    for (const char* cfop : {"1102", "1102", "1101"}) {
      Item(j, 25, "", cfop);
      Quantidade(j, 10);
    }
    Sucesso("69719");
    Importa(j);
  });
  ASSERT_TRUE(erros.empty()) << erros.front();
  std::vector<std::string> itens = Itens(NotaDaChave(nfe.ChaveAcesso()));
  std::sort(itens.begin(), itens.end());
  EXPECT_EQ(itens,
            (std::vector<std::string>{"69201|10|10|10|25|000|1101", "69201|20|20|20|50|000|1102"}));
}

// The five release flags go together: 0 with the rule ids while the automatic entry taxes are
// in force, 1 without them.
TEST_F(SegundaGeracaoGravacao, TheFiveReleaseFlagsFollowTheAutomaticTaxes) {
  for (const bool automatico : {true, false}) {
    SCOPED_TRACE(automatico);
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET INICIO_IMPOSTO_ENTRADA_AUTO = :D",
         {{"D", automatico ? rtl::Variant(Hoje() - 30) : rtl::Variant()}});
    xmlteste::TNFe nfe = segundageracao::Nfe310(automatico ? 69720 : 69721);
    Abre(nfe, [&](TJanela& j) {
      Preenche(j);
      EXPECT_EQ(j.vImpostoEntradaAutomatico, automatico);
      Item(j, 1250);
      Quantidade(j, 10);
      data::TMemoryTable& t = *j.RxMemoryData;
      t.Edit();
      t.FieldByName("id_parametro_imp_ent_ICMS")->SetAsFloat(11);
      t.FieldByName("id_parametro_imp_ent_IPI")->SetAsFloat(12);
      t.FieldByName("id_parametro_imp_ent_PISCOFINS")->SetAsFloat(13);
      t.Post();
      Sucesso(std::to_string(nfe.numero));
      Importa(j);
    });
    ASSERT_TRUE(erros.empty()) << erros.front();
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT LIBERADO_VALOR_ICMS_NFE, LIBERADO_VALOR_IPI_NFE, LIBERADO_VALOR_PIS_NFE,"
        " LIBERADO_VALOR_COFINS_NFE, LIBERADO_VALOR_ISS, ID_PARAMETRO_IMP_ENT_ICMS,"
        " ID_PARAMETRO_IMP_ENT_IPI, ID_PARAMETRO_IMP_ENT_PISCOFINS FROM ZELTA_MAT.ITEM_ENTRADA"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :N");
    q.ParamByName("N")->SetAsInteger(NotaDaChave(nfe.ChaveAcesso()));
    q.Open();
    ASSERT_FALSE(q.Eof());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(q.Fields()[i]->AsInteger(), automatico ? 0 : 1) << i;
    for (int i = 5; i < 8; ++i) {
      if (automatico) {
        EXPECT_EQ(q.Fields()[i]->AsInteger(), 6 + i) << i;
      } else {
        EXPECT_TRUE(q.Fields()[i]->IsNull()) << i;
      }
    }
  }
}

// A CT-e imported from a folder leaves it only when its note was committed.
TEST_F(SegundaGeracaoGravacao, TheCTeFileMovesOnlyWhenTheNoteIsBooked) {
  for (const bool completa : {false, true}) {
    SCOPED_TRACE(completa);
    testsupport::TDialogoDadosXmlTeste dialogo(1, 1);
    xmlteste::TCTe cte = segundageracao::Cte200(69722);
    Abre(cte, [&](TJanela& j) {
      Preenche(j);
      if (completa) {
        Completa(j, "1352");
        Quantidade(j, 1);
        Sucesso("69722");
      } else {
        dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                        "69722 - Existe campo Para do produto que deve ser informado.");
      }
      Importa(j);
    });
    if (!completa) {
      EXPECT_EQ(Erro(), kAbortada);
    }
    EXPECT_EQ(dialogo.movimentos, completa ? 1 : 0);
    EXPECT_EQ(NotaDaChave(cte.ChaveAcesso()) != 0, completa);
  }
}

// A CT-e of two components learns one parameter per description, each with its own item's
// rate.
TEST_F(SegundaGeracaoGravacao, EachComponentLearnsItsOwnParameter) {
  xmlteste::TCTe cte = segundageracao::Cte200(69728);
  const std::string xml = segundageracao::Troca(
      cte.Xml(), "<Comp><xNome>FRETE VALOR</xNome><vComp>100.00</vComp></Comp>",
      "<Comp><xNome>FRETE PESO</xNome><vComp>70.00</vComp></Comp>"
      "<Comp><xNome>PEDAGIO</xNome><vComp>30.00</vComp></Comp>");
  Abre(xml, "CTE", cte.ChaveAcesso(), [&](TJanela& j) {
    Preenche(j);
    data::TMemoryTable& t = *j.RxMemoryData;
    for (t.First(); !t.Eof(); t.Next()) {
      Completa(j, "1352");
      Poe(t, "AliquotaIcms",
          t.FieldByName("ProdutoDescricao")->AsString() == "PEDAGIO" ? "7" : "12");
      Poe(t, "QuantidadeConvertida", "1");
      t.Post();
    }
    Sucesso("69728");
    Importa(j);
  });
  ASSERT_TRUE(erros.empty()) << erros.front();
  data::TQuery q(&db());
  q.SetSQLText(
      "SELECT MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, ALIQUOTA_ICMS, CST_PIS_COFINS"
      " FROM ZELTA_MAT.PARAMETRO_IMPORT_XML_CTE WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C"
      " ORDER BY MATERIAL_DESCRICAO_DE");
  q.ParamByName("C")->SetAsInteger(kCategoria);
  std::vector<std::string> linhas;
  for (q.Open(); !q.Eof(); q.Next())
    linhas.push_back(q.Fields()[0]->AsString() + "|" + q.Fields()[1]->AsString() + "|" +
                     rtl::FormatFloat("0", q.Fields()[2]->AsFloat()) + "|" +
                     q.Fields()[3]->AsString());
  EXPECT_EQ(linhas, (std::vector<std::string>{"FRETE PESO|69201|12|50", "PEDAGIO|69201|7|50"}));
}

// The freight platform's CT-e of layout 2.00, booked without a clerk: a refusal reaches the
// caller as an error and no dialog waits; a complete one is booked and says nothing.
TEST_F(SegundaGeracaoGravacao, TheFreightPlatformBooksUnattended) {
  xmlteste::TCTe cte = segundageracao::Cte200(69723);
  multicte::TImportacaoCTe d;
  d.geracao = multicte::TGeracaoImportacao::V2;
  d.codigoEmpresa = 1;
  d.ufEmpresa = "RS";
  d.chaveAcesso = cte.ChaveAcesso();
  d.xml = cte.Xml();
  d.dataEmissao = Hoje() - 1;
  d.dataEntrada = Hoje();
  d.categoriaEntrada = kCategoria;
  try {
    multictentrada::ImportaCTePlataforma(db(), dono.get(), d);
    ADD_FAILURE() << "booked without a material";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "Importação não realizada!\r\r69723 - Existe campo Para do produto que deve ser "
              "informado.");
  }
  EXPECT_TRUE(dialogos.Shown().empty());
  EXPECT_FALSE(db().InTransaction());
  EXPECT_EQ(NotaDaChave(cte.ChaveAcesso()), 0);

  // What the platform's category maps the carriage to.
  Exec(
      "INSERT INTO ZELTA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE,"
      " SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA,"
      " CST_ICMS, ALIQUOTA_ICMS, CST_IPI, CST_PIS_COFINS)"
      " VALUES (69723, :C, 'frete valor', 69201, 'UN', '000', 12, '000', '50')",
      {{"C", kCategoria}});
  DeParaDaCategoria(69723, kCategoria, "CFOP", "5353", "1352");
  DeParaDaCategoria(69724, kCategoria, "ICMS", "000", "000");
  const std::int64_t nota = multictentrada::ImportaCTePlataforma(db(), dono.get(), d);
  EXPECT_EQ(nota, NotaDaChave(cte.ChaveAcesso()));
  EXPECT_TRUE(dialogos.Shown().empty());
  EXPECT_FALSE(db().InTransaction());
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                   {{"N", nota}})
                .AsInteger(),
            1);
  EXPECT_FALSE(ImportacaoAutomatica);
}

// A failure once the note is committed says the note is booked, with its key and the step:
// here the detail window opened on it at the end.
TEST_F(SegundaGeracaoGravacao, AFailureAfterTheCommitNamesTheBookedNote) {
  NotasEntradaTest::Abre();
  xmlteste::TNFe nfe = segundageracao::Nfe310(69725);
  double chave = 0;
  Abre(nfe, [&](TJanela& j) {
    Preenche(j);
    Item(j, 1250);
    Quantidade(j, 10);
    Sucesso("69725");
    dialogos.Modal("F_Nota_Entrada_Detalhe_Novo",
                   [](vcl::TForm&) { throw rtl::Exception("a tela da nota não abriu"); });
    Importa(j);
    chave = j.SequencialNotaEntrada;
    EXPECT_TRUE(j.NotaGravada);
    EXPECT_FALSE(j.B_Grava->Enabled());
    // Booked: "&Importar" again does nothing.
    vcl::UserClick(j.B_Grava);
  });
  EXPECT_EQ(Erro(), "Importação não realizada!\r\rA nota 69725 já está gravada (sequencial " +
                        rtl::FormatFloat("0", chave) +
                        "), mas a etapa \"abertura da nota\" falhou: a tela da nota não abriu");
  EXPECT_EQ(Coluna("COUNT(*)", nfe.ChaveAcesso()).AsInteger(), 1);
  EXPECT_EQ(Coluna("SEQUENCIAL_NOTA_ENTRADA", nfe.ChaveAcesso()).AsFloat(), chave);
}

// A key the company booked while the window was open is refused; one note.
TEST_F(SegundaGeracaoGravacao, AKeyAlreadyBookedIsRefused) {
  xmlteste::TNFe nfe = segundageracao::Nfe310(69726);
  Abre(nfe, [&](TJanela& j) {
    Preenche(j);
    Item(j, 1250);
    Quantidade(j, 10);
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
        " NOTA_ENTRADA, DATA_ENTRADA, CHAVE_ACESSO_NFE, SITUACAO) VALUES (69726, 1, 69726, :D, :C, "
        "'A')",
        {{"D", Hoje() - 1}, {"C", nfe.ChaveAcesso()}});
    Importa(j);
  });
  EXPECT_EQ(Erro(),
            "Importação não realizada!\r\rUma nota de entrada com esta chave de acesso já "
            "existe cadastrada no sistema\r\rDocumento: 69726\rData de Entrada: " +
                rtl::FormatDateTime("dd/mm/yyyy", Hoje() - 1));
  EXPECT_EQ(Coluna("COUNT(*)", nfe.ChaveAcesso()).AsInteger(), 1);
  EXPECT_FALSE(db().InTransaction());
}

// Two clerks book the same key at once, each on a connection of its own: one note.
TEST_F(SegundaGeracaoGravacao, TwoClerksBookingTheSameKeyMakeOneNote) {
  std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
  xmlteste::TNFe nfe = segundageracao::Nfe310(69727);
  testsupport::TOutraEstacao r;
  Abre(nfe, [&](TJanela& j) {
    Preenche(j);
    Item(j, 1250);
    Quantidade(j, 10);
    r = testsupport::ComOutraEstacao(
        *outra,
        [&](data::TDatabase& o) {
          EXPECT_FALSE(importacaoxml::ChaveJaGravada(o, 1, nfe.ChaveAcesso()));
          hostdb::Exec(o,
                       "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA,"
                       " CODIGO_EMPRESA, NOTA_ENTRADA, DATA_ENTRADA, CHAVE_ACESSO_NFE, SITUACAO)"
                       " VALUES (69727, 1, 69727, :D, :C, 'A')",
                       {{"D", Hoje()}, {"C", nfe.ChaveAcesso()}});
        },
        [&] { Importa(j); });
  });
  EXPECT_EQ(r.falha, "");
  EXPECT_EQ(Erro(),
            "Importação não realizada!\r\rUma nota de entrada com esta chave de acesso já "
            "existe cadastrada no sistema\r\rDocumento: 69727\rData de Entrada: " +
                rtl::FormatDateTime("dd/mm/yyyy", Hoje()));
  EXPECT_EQ(Coluna("COUNT(*)", nfe.ChaveAcesso()).AsInteger(), 1);
  if (!testsupport::OnServer()) {
    EXPECT_TRUE(r.esperou);
  }
}

}  // namespace
