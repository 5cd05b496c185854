// The rules every inbound note passes when the detail window saves it, as tables: each row
// breaks one rule (or just passes its edge) on the demo as loaded or on a purchase typed before
// its items, and the clerk is told why while nothing reaches the database.
#include "hostdb/demo/inbound/DemoOrdensCompraEntrada.h"
#include "tests/inbound/NotasEntradaFixture.h"

namespace {

// What the database holds of a note, to see that a refused save left it as it was.
std::string Retrato(NotasEntradaTest& t, std::int64_t chave) {
  return t.Texto(
      "SELECT NOTA_ENTRADA || '|' || SERIE || '|' || ESPECIE || '|' || SITUACAO || '|' ||"
      " TOTAL_PRODUTOS || '|' || VALOR_TOTAL || '|' || NVL(CHAVE_ACESSO_NFE, '-') || '|' ||"
      " NVL(TO_CHAR(NOTA_COMPLEMENTO), '-') FROM ZELTA_MAT.NOTA_ENTRADA"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :K",
      {{"K", chave}});
}

struct TCaso {
  const char* regra;
  std::int64_t nota;  // the demo note edited; 0: a new note
  std::function<void(NotasEntradaTest&)> antes;
  std::function<void(TF_Nota_Entrada_Detalhe_Novo&)> edita;
  vcl::DialogKind tipo;
  const char* mensagem;  // null: the note is saved
  vcl::TModalResult resposta = vcl::mrOk;
};

// An expense contract of the demo's supplier.
void Contrato(NotasEntradaTest& t) {
  if (t.Scalar("SELECT COUNT(*) FROM ZELTA_FIN.TIPO_CONTRATO WHERE ID_TIPO_CONTRATO = 61")
          .AsInteger() == 0)
    t.Exec("INSERT INTO ZELTA_FIN.TIPO_CONTRATO (ID_TIPO_CONTRATO, TIPO) VALUES (61, 'FO')");
  t.Exec(
      "INSERT INTO ZELTA_FIN.CONTRATO (ID_CONTRATO, ID_TIPO_CONTRATO, CODIGO_EMPRESA, "
      "CODIGO_FORNECEDOR,"
      " DESCRICAO) VALUES (61, 61, 1, 887001, 'MANUTENÇÃO DAS CÂMARAS FRIAS')");
}

void PrintTo(const TCaso& c, std::ostream* os) {
  *os << c.regra;
}

// A new note of the demo's supplier as the clerk types it (the header's look-ups put the
// supplier, category and model in).
void NovaCompra(TF_Nota_Entrada_Detalhe_Novo& d, std::int64_t numero, const char* serie = "1",
                const char* especie = "NFE") {
  NotasEntradaTest::CabecalhoCompra(d);
  NotasEntradaTest::Digita(d.DBEdit4, std::to_string(numero));
  NotasEntradaTest::Digita(d.DBEdit2, especie);
  NotasEntradaTest::Digita(d.DBEdit3, serie);
  vcl::UserTypeDate(d.dbDataEmissao, NotasEntradaTest::Hoje() - 1);
  NotasEntradaTest::Digita(
      d.DBEdit_ChaveAcessoNFe,
      NotasEntradaTest::ChaveNota(NotasEntradaTest::Hoje() - 1, numero, std::atoi(serie)));
  NotasEntradaTest::Digita(d.DBEdit7, "100");
  NotasEntradaTest::Digita(d.DBEdit10, "100");
}

void Serie(TF_Nota_Entrada_Detalhe_Novo& d, const char* serie) {
  NotasEntradaTest::Digita(d.DBEdit3, serie);
}

const TCaso kCasos[] = {
    // Existing notes.
    {"a series the note's key does not carry", hostdb::kNotaOrdensDemo, nullptr, [](auto& d) { Serie(d, "2"); },
     vcl::DialogKind::MessageDlg, "   Série inválida"},
    {"a series that is no number on an electronic model", hostdb::kNotaOrdensDemo, nullptr,
     [](auto& d) { Serie(d, "A"); }, vcl::DialogKind::MessageDlg,
     "Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!"},
    {"a key the tax authority cancelled", hostdb::kNotaOrdensDemo, nullptr,
     [](auto& d) {
       d.ErroChaveAcessoSefaz = "CANCELADA";
       NotasEntradaTest::Digita(d.DBEdit7, "10");
     },
     vcl::DialogKind::MessageDlg, "pois ela se encontra com a situação CANCELADA, na SEFAZ!"},
    {"a category deactivated after the note was typed", hostdb::kNotaOrdensDemo,
     [](auto& t) {
       t.Exec(
           "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET ATIVA = 0 WHERE "
           "SEQUENCIAL_CATEGORIA_ENTRADA = 887901");
     },
     [](auto& d) { NotasEntradaTest::Digita(d.DBEdit7, "10"); }, vcl::DialogKind::MessageDlg,
     "Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!"},
    {"a category of other users", 0,
     [](auto& t) {
       t.Exec(
           "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET UTILIZA_PERMISSAO_USUARIO = 1"
           " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 887901");
       t.Exec(
           "INSERT INTO ZELTA_MAT.CATEGORIA_ENTRADA_USUARIO (SEQUENCIAL_CATEGORIA_ENTRADA, "
           "USERNAME)"
           " VALUES (887901, 'RSOUZA')");
     },
     [](auto& d) { NovaCompra(d, 60011); }, vcl::DialogKind::MessageDlg,
     "Usuário não possui permissão para a Categoria escolhida!"},
    {"the contract's instalment due the day before the entry", hostdb::kNotaOrdensDemo,
     [](auto& t) {
       t.Exec(
           "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET CONTRATO_DESPESA = 1 WHERE "
           "SEQUENCIAL_CATEGORIA_ENTRADA = 887901");
       Contrato(t);
       t.Exec(
           "UPDATE ZELTA_MAT.NOTA_ENTRADA SET ID_CONTRATO = 61, VENCIMENTO_PARCELA = DATA_ENTRADA "
           "- 1"
           " WHERE NOTA_ENTRADA = " + std::to_string(hostdb::kNotaOrdensDemo));
     },
     [](auto& d) { NotasEntradaTest::Digita(d.DBEdit7, "10"); }, vcl::DialogKind::MessageDlg,
     "Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do "
     "título do contrato!"},
    {"the contract's instalment due on the entry day", hostdb::kNotaOrdensDemo,
     [](auto& t) {
       t.Exec(
           "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET CONTRATO_DESPESA = 1 WHERE "
           "SEQUENCIAL_CATEGORIA_ENTRADA = 887901");
       Contrato(t);
       t.Exec(
           "UPDATE ZELTA_MAT.NOTA_ENTRADA SET ID_CONTRATO = 61, VENCIMENTO_PARCELA = DATA_ENTRADA"
           " WHERE NOTA_ENTRADA = " + std::to_string(hostdb::kNotaOrdensDemo));
     },
     [](auto& d) { NotasEntradaTest::Digita(d.DBEdit7, "10"); }, vcl::DialogKind::MessageDlg,
     nullptr},
    {"a supplier of an inactive entity", hostdb::kNotaOrdensDemo,
     [](auto& t) {
       t.Exec(
           "UPDATE ZELTA_MAT.NOTA_ENTRADA SET CODIGO_FORNECEDOR = 887003 WHERE NOTA_ENTRADA = " +
           std::to_string(hostdb::kNotaOrdensDemo));
     },
     [](auto& d) { NotasEntradaTest::Digita(d.DBEdit7, "10"); }, vcl::DialogKind::MessageDlg,
     "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
     "Entidades! "},
    {"a negative total", hostdb::kNotaOrdensDemo, nullptr,
     [](auto& d) { NotasEntradaTest::Digita(d.DBEdit10, "-1"); }, vcl::DialogKind::MessageDlg,
     "O valor total não pode ser negativo!"},
    {"a note that complements itself", 2201,
     [](NotasEntradaTest& t) {
       // The origin-note fields belong to complement categories.
       t.Exec("UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET NOTA_COMPLEMENTO = 1"
              " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
              {{"C", hostdb::kCategoriaCompraDemo}});
     },
     [](auto& d) {
       NotasEntradaTest::Digita(d.DBEdit33, "2201");
       NotasEntradaTest::Digita(d.DBEdit34, "1");
     },
     vcl::DialogKind::MessageBox,
     "O N° da NF(2201/1) não pode ser igual ao N° da NF Complementar(2201/1)"},

    // New notes.
    {"a rural producer's series below 920", 0, nullptr,
     [](auto& d) {
       NovaCompra(d, 60001, "919");
       d.vNFE_Produtor_Rural = 1;
     },
     vcl::DialogKind::MessageDlg,
     "Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)!"},
    {"a rural producer's series 920", 0, nullptr,
     [](auto& d) {
       NovaCompra(d, 60002, "920");
       d.vNFE_Produtor_Rural = 1;
     },
     vcl::DialogKind::MessageDlg, nullptr},
    {"a rural producer's series 969", 0, nullptr,
     [](auto& d) {
       NovaCompra(d, 60003, "969");
       d.vNFE_Produtor_Rural = 1;
     },
     vcl::DialogKind::MessageDlg, nullptr},
    {"a rural producer's series above 969", 0, nullptr,
     [](auto& d) {
       NovaCompra(d, 60004, "970");
       d.vNFE_Produtor_Rural = 1;
     },
     vcl::DialogKind::MessageDlg,
     "Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)!"},
    {"no supplier", 0, nullptr,
     [](auto& d) {
       NovaCompra(d, 60005);
       d.MainTable->FieldByName("CODIGO_FORNECEDOR")->Clear();
       d.MainTable->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->Clear();
     },
     vcl::DialogKind::MessageDlg,
     "Informe o Fornecedor para prosseguir com o cadastro da Nota de Entrada"},
    {"no document model", 0, nullptr,
     [](auto& d) {
       NovaCompra(d, 60006);
       d.MainTable->FieldByName("CODIGO_MODELO_DOCUMENTO")->Clear();
     },
     vcl::DialogKind::MessageDlg, "É necessário informar o Modelo do Documento na Aba Dados! "},
    {"an inactive category", 0, nullptr,
     [](auto& d) {
       NovaCompra(d, 60007);
       d.MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")
           ->SetAsInteger(hostdb::kCategoriaInativaDemo);
     },
     vcl::DialogKind::MessageDlg, "Categoria informada não está ativa!"},
    {"an electronic model without its key", 0, nullptr,
     [](auto& d) {
       NovaCompra(d, 60008);
       d.MainTable->FieldByName("CHAVE_ACESSO_NFE")->Clear();
     },
     vcl::DialogKind::MessageDlg,
     "Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!"},
    {"a key of another number", 0, nullptr,
     [](auto& d) {
       NovaCompra(d, 60009);
       d.MainTable->FieldByName("CHAVE_ACESSO_NFE")
           ->SetAsString(NotasEntradaTest::ChaveNota(NotasEntradaTest::Hoje() - 1, 60010));
     },
     vcl::DialogKind::MessageDlg,
     "Divergencia entre Chave de Acesso e Informação Digitada na Nota: "},
    {"a note like another but for the species' case, answered No", 0, nullptr,
     [](auto& d) { NovaCompra(d, 45103, "1", "nfe"); }, vcl::DialogKind::MessageDlg,
     "Já existe uma Nota Fiscal lançada com os dados informados", vcl::mrNo},
};

class RegrasGravacao : public NotasEntradaTest, public ::testing::WithParamInterface<TCaso> {};

}  // namespace

TEST_P(RegrasGravacao, TheSaveGoesThroughOrIsRefusedWithItsMessage) {
  const TCaso& c = GetParam();
  // The purchase typed before its items, the test's own.
  if (c.nota == hostdb::kNotaOrdensDemo) hostdb::CriaNotaAguardandoOrdensDemo(db());
  if (c.antes) c.antes(*this);
  const std::int64_t chave = c.nota ? Chave(c.nota) : 0;
  const std::string antes = c.nota ? Retrato(*this, chave) : "";
  const auto notas = Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA").AsInteger();
  Abre();
  std::int64_t nova = 0;
  auto passo = [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    c.edita(d);
    nova = static_cast<std::int64_t>(d.SequencialNota());
    // The notes typed here have no items: saved, they stop at the closing's divergences.
    if (c.mensagem)
      dialogos.Expect(c.tipo, c.resposta, c.mensagem);
    else
      SaiComDivergencias();
    vcl::UserClick(d.B_Grava);
    if (c.mensagem) {
      EXPECT_EQ(d.ModalResult(), vcl::mrNone) << "the window stays open";
      EXPECT_TRUE(d.MainTable->Editing()) << "the note stays in edit";
    } else {
      EXPECT_NE(d.ModalResult(), vcl::mrNone) << "saved and closed";
    }
    EXPECT_FALSE(Database1().InTransaction());
  };
  if (c.nota)
    NoDetalhe(c.nota, passo);
  else
    NoNovo(passo);
  EXPECT_EQ(dialogos.Pending(), 0);
  if (c.mensagem) {
    if (c.nota) {
      EXPECT_EQ(Retrato(*this, chave), antes);
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA").AsInteger(), notas);
  } else if (!c.nota) {
    EXPECT_EQ(
        Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :K",
               {{"K", nova}})
            .AsInteger(),
        1);
  }
}

INSTANTIATE_TEST_SUITE_P(NotaEntrada, RegrasGravacao, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<TCaso>& i) {
                           return "caso" + std::to_string(i.index);
                         });

TEST_F(NotasEntradaTest, ANewNoteSavedTakesTheListsDefaultsAndIsWrittenWhole) {
  Abre();
  std::int64_t chave = 0;
  NoNovo([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    data::TQuery& n = *d.MainTable;
    EXPECT_EQ(n.FieldByName("SITUACAO")->AsString(), "A");
    EXPECT_EQ(n.FieldByName("DESCRICAO_SITUACAO")->AsString(), "ABERTA");
    EXPECT_EQ(n.FieldByName("ORIGEM")->AsString(), "M");
    EXPECT_EQ(n.FieldByName("TIPO_FRETE")->AsString(), "C");
    EXPECT_EQ(n.FieldByName("CODIGO_EMPRESA")->AsInteger(), 1);
    EXPECT_EQ(n.FieldByName("DATA_ENTRADA")->AsDateTime().Value, Hoje().Value);
    EXPECT_EQ(n.FieldByName("RAZAO_SOCIAL_EMPRESA")->AsString(),
              "Frigorífico Vale do Taquari Ltda");
    EXPECT_FALSE(n.FieldByName("SENHA")->IsNull());
    EXPECT_EQ(d.Label1->Caption(), "Fornecedor");
    testsupport::Screenshot(d, "nota_entrada_detalhe_nova");
    NovaCompra(d, 60101);
    chave = static_cast<std::int64_t>(d.SequencialNota());
    SaiComDivergencias();
    vcl::UserClick(d.B_Grava);
  });
  data::TQuery q(&db());
  q.SetSQLText("SELECT * FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :K");
  q.ParamByName("K")->SetAsInteger(chave);
  q.Open();
  ASSERT_FALSE(q.IsEmpty());
  EXPECT_EQ(q.FieldByName("NOTA_ENTRADA")->AsInteger(), 60101);
  EXPECT_EQ(q.FieldByName("SERIE")->AsString(), "1");
  EXPECT_EQ(q.FieldByName("ESPECIE")->AsString(), "NFE");
  // Saved, the note was taken to its closing, which its products without items stop.
  EXPECT_EQ(q.FieldByName("SITUACAO")->AsString(), "D");
  EXPECT_EQ(q.FieldByName("ORIGEM")->AsString(), "M");
  EXPECT_EQ(q.FieldByName("CODIGO_FORNECEDOR")->AsInteger(), 887001);
  EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_TOTAL")->AsFloat(), 100);
  EXPECT_EQ(q.FieldByName("CONFERIDA")->AsString(), "N");
  EXPECT_EQ(q.FieldByName("TIPO_DOCUMENTOS_RELACIONADOS")->AsString(), "NE");
  // Its key came with the note, checked against its number, series, model and issuer.
  EXPECT_EQ(
      Texto(
          "SELECT CHAVE_ACESSO_NFE FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :K",
          {{"K", chave}}),
      ChaveNota(Hoje() - 1, 60101));
  vcl::UserClick(lista->CkbFechadas);
  vcl::UserClick(lista->btnLocaliza);
  EXPECT_TRUE(Lista(60101)) << "the list of closed notes shows the note saved";
}

TEST_F(NotasEntradaTest, AModelWithoutKeyStoresNoKeyWhateverWasTyped) {
  Abre();
  std::int64_t chave = 0;
  NoNovo([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    NovaCompra(d, 60201);
    d.MainTable->FieldByName("CODIGO_MODELO_DOCUMENTO")->SetAsString("01");
    d.MainTable->FieldByName("ID_MODELO_DOCUMENTO_EFD")
        ->SetValue(hostdb::Scalar(db(),
                                  "SELECT MIN(ID_MODELO_DOCUMENTO_EFD) FROM"
                                  " ZELTA_FIS.MODELO_DOCUMENTO_EFD WHERE CODIGO = '01'"));
    chave = static_cast<std::int64_t>(d.SequencialNota());
    SaiComDivergencias();
    vcl::UserClick(d.B_Grava);
  });
  EXPECT_EQ(Texto("SELECT NVL(CHAVE_ACESSO_NFE, '-') FROM ZELTA_MAT.NOTA_ENTRADA"
                  " WHERE SEQUENCIAL_NOTA_ENTRADA = :K",
                  {{"K", chave}}),
            "-");
}

TEST_F(NotasEntradaTest, UnattendedAKeyThatContradictsTheNoteIsRefusedNotStored) {
  Abre();
  const std::int64_t chave = Chave(45102);
  const std::string antes = Retrato(*this, chave);
  Posiciona(45102);
  // An import posts the row without the window on the screen.
  Notas().Edit();
  Notas().FieldByName("SERIE")->SetAsString("2");
  Database1().StartTransaction();
  try {
    Notas().Post();
    Notas().ApplyUpdates();
    ADD_FAILURE() << "the note was stored";
  } catch (const rtl::Exception& e) {
    EXPECT_NE(std::string(e.what()).find("   Série inválida"), std::string::npos) << e.what();
  }
  Database1().Rollback();
  if (Notas().Editing()) Notas().Cancel();
  Notas().CancelUpdates();
  EXPECT_TRUE(dialogos.Shown().empty()) << "no one is there to read a dialog";
  EXPECT_EQ(Retrato(*this, chave), antes);
}

TEST_F(NotasEntradaTest, ANoteWithAPurchaseOrderIsNotDeletedOneWithoutIs) {
  Abre();
  const auto notas = Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA").AsInteger();
  Posiciona(45102);
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                  "NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA.");
  vcl::UserClick(lista->B_Exclui);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA").AsInteger(), notas);
  EXPECT_EQ(dialogos.Pending(), 0);
  // Another without one: the question, then it goes.
  Posiciona(2201);
  const std::int64_t chave = Chave(2201);
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
  vcl::UserClick(lista->B_Exclui);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :K",
                   {{"K", chave}})
                .AsInteger(),
            0);
}

TEST_F(NotasEntradaTest, AnOriginChainThatComesBackToItselfStopsWithAMessage) {
  // Three notes of one supplier complementing each other in a circle.
  for (int i = 0; i < 3; ++i)
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
        "CODIGO_FORNECEDOR,"
        " NOTA_ENTRADA, SERIE, NOTA_COMPLEMENTO, SERIE_COMPLEMENTO, SEQUENCIAL_CATEGORIA_ENTRADA,"
        " CODIGO_INDICE, ORIGEM, SITUACAO) VALUES (:K, 1, 887001, :N, '1', :C, '1', 887901, 1, "
        "'M', "
        "'A')",
        {{"K", 99001 + i}, {"N", 70001 + i}, {"C", 70001 + (i + 1) % 3}});
  TRetornoNFOrigem nota;
  nota.codigo_empresa = 1;
  nota.Nota_Entrada = 70001;
  nota.Serie = "1";
  nota.Nota_Complemento = 70002;
  nota.Serie_Complemento = "1";
  nota.cod_cli_for = 887001;
  try {
    BuscaOrigemNota(db(), nota);
    ADD_FAILURE() << "the circle was followed";
  } catch (const rtl::Exception& e) {
    EXPECT_NE(std::string(e.what()).find("em círculo"), std::string::npos) << e.what();
  }
  // A chain that ends gives its first note.
  Exec(
      "UPDATE ZELTA_MAT.NOTA_ENTRADA SET NOTA_COMPLEMENTO = NULL WHERE SEQUENCIAL_NOTA_ENTRADA = "
      "99003");
  EXPECT_EQ(BuscaOrigemNota(db(), nota).Nota_Entrada, 70003);
  EXPECT_EQ(BuscaOrigemNota(db(), nota).sequencial_nota_entrada, 99003);
}
