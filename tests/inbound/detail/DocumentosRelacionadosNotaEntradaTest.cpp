// The tab "Documentos Relacionados" driven as a clerk on the demo's notes: the kind frozen by the
// first row, the manual apportionment's proposal and ceiling, a load expanded into its notes, a
// note referencing itself, and a reference the XML import could not find.
#include <functional>
#include <string>
#include <vector>

#include "hostdb/demo/inbound/DemoCompensacaoEntrada.h"
#include "hostdb/demo/inbound/DemoDocumentosRelacionadosEntrada.h"
#include "hostdb/demo/inbound/DemoTitulosNotaEntrada.h"
#include "inbound/detail/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"
#include "tests/inbound/NotasEntradaFixture.h"

namespace {

using TDialogo = TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo;

// Loads billed to the purchase supplier's client record: a master with two notes, its
// transshipped child with one, and a load whose only note was cancelled. (Company 1's billing
// numbers its invoices after the highest it holds, so these stay out of the shared demo.)
constexpr std::int64_t kRomaneioMestre = 63101;
constexpr std::int64_t kRomaneioTransbordo = 63102;
constexpr std::int64_t kRomaneioCancelado = 63103;
constexpr std::int64_t kPrimeiraNotaSaida = 63201;

class DocumentosRelacionadosTest : public NotasEntradaTest {
 public:
  DocumentosRelacionadosTest() {
    struct TRomaneio {
      std::int64_t chave;
      rtl::Variant mestre;
      int transbordo;
    };
    const rtl::TDateTime dia(Hoje().Value - 3);
    for (const TRomaneio& r : {TRomaneio{kRomaneioMestre, rtl::Variant(), 0},
                               TRomaneio{kRomaneioTransbordo, rtl::Variant(kRomaneioMestre), 1},
                               TRomaneio{kRomaneioCancelado, rtl::Variant(), 0}})
      Exec("INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SITUACAO,"
           " SEQUENCIAL_ROMANEIO_MESTRE, TRANSBORDO_CARGA) VALUES (:K, 1, :D, 'F', :M, :T)",
           {{"K", r.chave}, {"D", rtl::Variant(dia)}, {"M", r.mestre}, {"T", r.transbordo}});
    struct TSaida {
      std::int64_t numero, romaneio;
      const char* situacao;
      double valor;
    };
    for (const TSaida& n : {TSaida{kPrimeiraNotaSaida, kRomaneioMestre, "F", 1200},
                            TSaida{kPrimeiraNotaSaida + 1, kRomaneioMestre, "F", 800},
                            TSaida{kPrimeiraNotaSaida + 2, kRomaneioTransbordo, "F", 500},
                            TSaida{kPrimeiraNotaSaida + 3, kRomaneioCancelado, "C", 300}})
      Exec("INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
           " SITUACAO, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO, ESPECIE, SERIE, DATA_SAIDA,"
           " DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL)"
           " VALUES (:K, 1, :K, :S, :C, :R, 'NFE', '1', :D, :D, :V, :V)",
           {{"K", n.numero},
            {"S", std::string(n.situacao)},
            {"C", hostdb::kClienteFornecedorEntradaDemo},
            {"R", n.romaneio},
            {"D", rtl::Variant(dia)},
            {"V", n.valor}});
    Abre();
  }

  // Opens the note on its references' tab and hands the window to `f`.
  void NaAba(std::int64_t numero, const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& f) {
    NoDetalhe(numero, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      ASSERT_TRUE(d.tsDocumentosRelacionados->TabVisible());
      ASSERT_TRUE(d.PageControl1->UserSelectTab(d.tsDocumentosRelacionados));
      f(d);
    });
  }
  // "Adiciona registro " with the dialog handed to `f`; left without saving unless `f` closed it.
  void Adiciona(TF_Nota_Entrada_Detalhe_Novo& d, const std::function<void(TDialogo&)>& f) {
    dialogos.Modal("F_Nota_entrada_Detalhe_Documento_Referenciados_Novo", [&](vcl::TForm& form) {
      auto& t = dynamic_cast<TDialogo&>(form);
      f(t);
      if (t.ModalResult() != vcl::mrNone) return;
      t.Cancela();
      t.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(d.b_addDocumentosRelacionados);
  }
  // The note's stored rows as "kind outbound-note load", by key.
  std::vector<std::string> Linhas(std::int64_t numero) {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT NVL(TIPO, '-'), NVL(NOTA_SAIDA_RELACIONADA, 0), NVL(SEQUENCIAL_ROMANEIO, 0)"
        "  FROM ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
        " ORDER BY ID_NOTA_ENTRADA_DOCUMENTOS");
    q.ParamByName("N")->SetAsFloat(static_cast<double>(Chave(numero)));
    q.Open();
    std::vector<std::string> r;
    for (; !q.Eof(); q.Next())
      r.push_back(q.Fields()[0]->AsString() + " " + std::to_string(q.Fields()[1]->AsInteger()) +
                  " " + std::to_string(q.Fields()[2]->AsInteger()));
    return r;
  }
  std::string CnpjFornecedor() {
    return Texto("SELECT CGC FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F",
                 {{"F", hostdb::kFornecedorEntradaDemo}});
  }
  // The clerk types the referenced inbound note by party and number, then the amount.
  void DigitaNotaEntrada(TDialogo& t, std::int64_t numero, const std::string& rateio = "") {
    Digita(t.edt_fornecedor_cliente_ne, CnpjFornecedor());
    Digita(t.edt_numero_nota_ne, std::to_string(numero));
    if (!rateio.empty()) Digita(t.edt_valor_rateio, rateio);
  }
};

TEST_F(DocumentosRelacionadosTest, TheFirstRowFreezesTheKindAndDeletingTheLastFreesIt) {
  NaAba(hostdb::kNotaRateioManualDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    EXPECT_FALSE(d.dbcomboTipo->Enabled());
    EXPECT_FALSE(d.checkRateioManual->Enabled());
    EXPECT_TRUE(d.viewDocumentos->GetColumnByFieldName("VALOR_RATEIO")->Visible());
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Confirma exclusão do registro?");
    vcl::UserClick(d.b_delDocumentosRelacionados);
    EXPECT_TRUE(d.q_DocumentosRelacionados->IsEmpty());
    EXPECT_TRUE(d.dbcomboTipo->Enabled());
    EXPECT_TRUE(d.checkRateioManual->Enabled());
    // Another kind than inbound notes takes the manual apportionment away.
    for (int i = 0; i < d.dbcomboTipo->ItemCount(); ++i) {
      d.dbcomboTipo->UserPick(i);
      if (d.dbcomboTipo->KeyValue().AsString() == "NS") break;
    }
    EXPECT_EQ(d.MainTable->FieldByName("RATEIO_MANUAL")->AsInteger(), 0);
    EXPECT_FALSE(d.checkRateioManual->Visible());
    EXPECT_FALSE(d.viewDocumentos->GetColumnByFieldName("VALOR_RATEIO")->Visible());
  });
  EXPECT_TRUE(Linhas(hostdb::kNotaRateioManualDemo).empty());
}

TEST_F(DocumentosRelacionadosTest, ADeleteWaitsWhileOtherWorkIsPendingInTheSession) {
  NaAba(hostdb::kNotaRateioManualDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    // Another window's unsaved work: the delete's own commit would take it along.
    data::TDatabase& banco = Database1();
    banco.StartTransaction();
    data::TQuery pendente(&banco);
    pendente.SetSQLText(
        "UPDATE ZELTA_MAT.NOTA_ENTRADA SET OBSERVACOES = 'pendente'"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :N");
    pendente.ParamByName("N")->SetAsFloat(static_cast<double>(Chave(hostdb::kNotaReferenciadaDemo)));
    pendente.ExecSQL();
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Confirma exclusão do registro?");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Grave ou cancele as alterações pendentes antes de continuar.");
    vcl::UserClick(d.b_delDocumentosRelacionados);
    EXPECT_TRUE(erros.empty());
    EXPECT_TRUE(banco.InTransaction());
    banco.Rollback();
  });
  EXPECT_EQ(Linhas(hostdb::kNotaRateioManualDemo).size(), 1u);
  EXPECT_EQ(Texto("SELECT NVL(OBSERVACOES, '-') FROM ZELTA_MAT.NOTA_ENTRADA"
                  " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                  {{"N", Chave(hostdb::kNotaReferenciadaDemo)}}),
            "-");
}

TEST_F(DocumentosRelacionadosTest, TheManualApportionmentProposesWhatIsLeftAndRefusesMore) {
  const std::string teto =
      "Atenção! O valor do Rateio dos documentos referenciados de Entrada R$ ";
  const std::string obrigatorio =
      "Atenção! Quando a opção Rateio Manual estiver selecionada para os documentos "
      "referenciados é obrigatório preencher o Valor de Rateio!";
  struct Caso {
    double jaRateado;
    const char* proposta;
    const char* digitado;
    std::string recusa;  // empty: saved
  };
  const Caso casos[] = {{60, "40,00", "40,01", teto},
                        {60, "40,00", "40,00", ""},
                        {120, "0,00", "0", obrigatorio}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.digitado);
    Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS SET VALOR_RATEIO = :V"
         " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
         {{"V", c.jaRateado}, {"N", Chave(hostdb::kNotaRateioManualDemo)}});
    const std::size_t antes = Linhas(hostdb::kNotaRateioManualDemo).size();
    NaAba(hostdb::kNotaRateioManualDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      Adiciona(d, [&](TDialogo& t) {
        EXPECT_TRUE(t.ts_nota_entrada->TabVisible());
        EXPECT_FALSE(t.ts_nota_saida->TabVisible());
        EXPECT_TRUE(t.edt_valor_rateio->Visible());
        EXPECT_EQ(rtl::FormatFloat("0.00", t.Linha().FieldByName("VALOR_RATEIO")->AsFloat()),
                  c.proposta);
        DigitaNotaEntrada(t, hostdb::kPrimeiraNotaEscrituradaDemo, c.digitado);
        if (!c.recusa.empty())
          dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, c.recusa);
        vcl::UserClick(t.B_Grava);
      });
    });
    EXPECT_EQ(Linhas(hostdb::kNotaRateioManualDemo).size(), antes + (c.recusa.empty() ? 1 : 0));
    EXPECT_EQ(dialogos.Pending(), 0);
    if (c.recusa.empty())
      Exec("DELETE FROM ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
           " AND NOTA_ENTRADA_RELACIONADA = :R",
           {{"N", Chave(hostdb::kNotaRateioManualDemo)},
            {"R", Chave(hostdb::kPrimeiraNotaEscrituradaDemo)}});
  }
}

TEST_F(DocumentosRelacionadosTest, TheNoteItselfIsRefused) {
  NaAba(hostdb::kNotaReferenciadaDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Adiciona(d, [&](TDialogo& t) {
      DigitaNotaEntrada(t, hostdb::kNotaReferenciadaDemo);
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                      "Operação não permitida! A Nota Fiscal que está sendo editada não pode ser "
                      "relacionada a ela mesma!");
      vcl::UserClick(t.B_Grava);
    });
  });
  EXPECT_TRUE(Linhas(hostdb::kNotaReferenciadaDemo).empty());
}

TEST_F(DocumentosRelacionadosTest, ALoadBecomesOneRowPerAvailableNoteAndKeepsTheImportsRows) {
  // A reference the XML import recorded without finding it.
  Exec("INSERT INTO ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS,"
       " SEQUENCIAL_NOTA_ENTRADA, TIPO, MODELO, NUMERO_DOCUMENTO, SERIE)"
       " VALUES (ZELTA_MAT.SQ_NOTA_ENTRADA_DOCUMENTOS.NEXTVAL, :N, 'I', 'NFE', 777, '1')",
       {{"N", Chave(hostdb::kNotaReferenciasSaidaDemo)}});
  const std::string m = std::to_string(kRomaneioMestre);
  const std::string s = std::to_string(kPrimeiraNotaSaida);
  NaAba(hostdb::kNotaReferenciasSaidaDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    // The import's row is not changed, only deleted.
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Operação Não Permitida!");
    vcl::UserClick(d.B_modificaRef);
    // A load whose one note is cancelled has nothing to offer.
    Adiciona(d, [&](TDialogo& t) {
      EXPECT_TRUE(t.ts_nota_saida->TabVisible());
      EXPECT_FALSE(t.ts_nota_entrada->TabVisible());
      Digita(t.edt_romaneio_ns, std::to_string(kRomaneioCancelado));
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                      "Não existem notas disponíveis para o romaneio informado!");
      vcl::UserClick(t.B_Grava);
    });
    Adiciona(d, [&](TDialogo& t) {
      Digita(t.edt_romaneio_ns, m);
      testsupport::Screenshot(t, "nota_entrada_documento_referenciado_romaneio");
      vcl::UserClick(t.B_Grava);
    });
    EXPECT_EQ(d.q_DocumentosRelacionados->RecordCount(), 4);
    testsupport::Screenshot(d, "nota_entrada_documentos_relacionados");
  });
  const std::string filho = std::to_string(kPrimeiraNotaSaida + 2);
  // The transshipped child's note carries the master load; the load's own line is gone.
  EXPECT_EQ(Linhas(hostdb::kNotaReferenciasSaidaDemo),
            (std::vector<std::string>{"I 0 0", "S " + s + " " + m,
                                      "S " + std::to_string(kPrimeiraNotaSaida + 1) + " " + m,
                                      "S " + filho + " " + m}));
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(DocumentosRelacionadosTest, ACategoryThatSharesNoLoadNamesTheNoteHoldingIt) {
  NaAba(hostdb::kNotaReferenciasSaidaDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Adiciona(d, [&](TDialogo& t) {
      Digita(t.edt_romaneio_ns, std::to_string(kRomaneioMestre));
      vcl::UserClick(t.B_Grava);
    });
  });
  Exec("UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET PERMITE_RELACIONAR_ROMANEIO = 0"
       " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
       {{"C", hostdb::kCategoriaDocumentosDemo}});
  Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET TIPO_DOCUMENTOS_RELACIONADOS = 'NS', RATEIO_MANUAL = 0"
       " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
       {{"N", Chave(hostdb::kNotaReferenciadaDemo)}});
  Notas().Close();
  Notas().Open();
  NaAba(hostdb::kNotaReferenciadaDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Adiciona(d, [&](TDialogo& t) {
      Digita(t.edt_romaneio_ns, std::to_string(kRomaneioMestre));
      Digita(t.edt_numero_nota_ns, std::to_string(kPrimeiraNotaSaida));
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                      "está sendo referenciada no documento NF-" +
                          std::to_string(hostdb::kNotaReferenciasSaidaDemo) + "-1 do dia ");
      vcl::UserClick(t.B_Grava);
    });
  });
  EXPECT_TRUE(Linhas(hostdb::kNotaReferenciadaDemo).empty());
}

}  // namespace

namespace {

TEST_F(DocumentosRelacionadosTest, AFreightNoteRefusesAnOutboundNoteAnotherFreightNoteHolds) {
  // The demo's CT-e note relates outbound notes; the loads went with its carrier.
  Exec("UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1"
       " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
       {{"C", hostdb::kCategoriaFreteDemo}});
  Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET TIPO_DOCUMENTOS_RELACIONADOS = 'NS'"
       " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
       {{"N", Chave(3301)}});
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = :T"
       " WHERE SEQUENCIAL_ROMANEIO IN (:A, :B)",
       {{"T", hostdb::kTransportadoraPlanoDemo}, {"A", kRomaneioMestre}, {"B", kRomaneioTransbordo}});
  // Another freight note already references the load's first note.
  Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET SEQUENCIAL_CATEGORIA_ENTRADA = :C"
       " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
       {{"C", hostdb::kCategoriaFreteDemo}, {"N", Chave(hostdb::kNotaReferenciasSaidaDemo)}});
  Exec("INSERT INTO ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS,"
       " SEQUENCIAL_NOTA_ENTRADA, TIPO, NOTA_SAIDA_RELACIONADA, SEQUENCIAL_ROMANEIO)"
       " VALUES (ZELTA_MAT.SQ_NOTA_ENTRADA_DOCUMENTOS.NEXTVAL, :N, 'S', :S, :R)",
       {{"N", Chave(hostdb::kNotaReferenciasSaidaDemo)}, {"S", kPrimeiraNotaSaida},
        {"R", kRomaneioMestre}});
  Notas().Close();
  Notas().Open();
  NaAba(3301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Adiciona(d, [&](TDialogo& t) {
      Digita(t.edt_romaneio_ns, std::to_string(kRomaneioMestre));
      Digita(t.edt_numero_nota_ns, std::to_string(kPrimeiraNotaSaida));
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                      "Não é permitido referenciar esta nota de saída neste documento de frete "
                      "pois ela está sendo referenciada no documento NF-" +
                          std::to_string(hostdb::kNotaReferenciasSaidaDemo) + "-1 do dia ");
      vcl::UserClick(t.B_Grava);
    });
    // The load brings only the notes no other freight note holds.
    Adiciona(d, [&](TDialogo& t) {
      Digita(t.edt_romaneio_ns, std::to_string(kRomaneioMestre));
      vcl::UserClick(t.B_Grava);
    });
  });
  EXPECT_EQ(Linhas(3301), (std::vector<std::string>{
                              "S " + std::to_string(kPrimeiraNotaSaida + 1) + " " +
                                  std::to_string(kRomaneioMestre),
                              "S " + std::to_string(kPrimeiraNotaSaida + 2) + " " +
                                  std::to_string(kRomaneioMestre)}));
  EXPECT_EQ(dialogos.Pending(), 0);
}

}  // namespace
