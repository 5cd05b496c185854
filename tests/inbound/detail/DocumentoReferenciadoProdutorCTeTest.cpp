// The related-document dialog's pages driven as a clerk on the demo's notes: the pages each
// kind of note offers, the producer note's models, its access key checked against the
// rancher's document and the key rule, the CT-es the note's supplier took that no other note
// holds, and a cattle receipt found through its producer note.
#include <functional>
#include <string>
#include <vector>

#include "frame/search/U_PesquisaGlobal5.h"
#include "hostdb/demo/inbound/DemoDocumentosRelacionadosEntrada.h"
#include "hostdb/demo/inbound/DemoOrdensCompraEntrada.h"
#include "inbound/detail/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"
#include "tests/inbound/NotasEntradaFixture.h"

namespace {

using TDialogo = TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo;

class DocumentoReferenciadoTest : public NotasEntradaTest {
 public:
  // "Adiciona registro " on the note's references tab, the dialog handed to `f`; left without
  // saving unless `f` closed it.
  void Adiciona(std::int64_t numero, const std::function<void(TDialogo&)>& f,
                const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& depois = nullptr) {
    if (!lista) Abre();
    NoDetalhe(numero, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      ASSERT_TRUE(d.PageControl1->UserSelectTab(d.tsDocumentosRelacionados));
      dialogos.Modal("F_Nota_entrada_Detalhe_Documento_Referenciados_Novo", [&](vcl::TForm& form) {
        auto& t = dynamic_cast<TDialogo&>(form);
        f(t);
        if (t.ModalResult() != vcl::mrNone) return;
        t.Cancela();
        t.SetModalResult(vcl::mrCancel);
      });
      vcl::UserClick(d.b_addDocumentosRelacionados);
      if (depois) depois(d);
    });
    EXPECT_EQ(dialogos.Pending(), 0);
  }
  static std::string Campo(TDialogo& t, const char* c) {
    const rtl::Variant v = t.Linha().FieldByName(c)->Value();
    return v.IsNull() ? "<null>" : v.AsString();
  }
  // The model picked from the list (the row of its key), the list closing with the pick.
  static void Modelo(TDialogo& t, int chave) {
    data::TDataSet& lista = *t.cmbModeloNP->ListSource()->DataSet();
    int linha = 0;
    for (lista.First(); !lista.Eof(); lista.Next(), ++linha)
      if (lista.FieldByName(t.cmbModeloNP->KeyField)->AsInteger() == chave) break;
    ASSERT_LT(linha, t.cmbModeloNP->ItemCount());
    t.cmbModeloNP->UserPick(linha);
    ASSERT_EQ(t.cmbModeloNP->KeyValue().AsInteger(), chave);
  }
  std::string CpfProdutor() {
    return Texto("SELECT CPF_CNPJ FROM ZELTA_VEN.ENTIDADE WHERE ID_ENTIDADE = :E",
                 {{"E", 8000000 + hostdb::kProdutorRuralDemo}});
  }
  // The note's stored references as "kind cte number key".
  std::vector<std::string> Linhas(std::int64_t numero) {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT NVL(TIPO, '-'), NVL(ID_CTE, 0), NVL(NP_NUMERO_NOTA_FISCAL_PRODUTOR, 0),"
        " NVL(NP_ESPECIE, '-') FROM ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :N ORDER BY ID_NOTA_ENTRADA_DOCUMENTOS");
    q.ParamByName("N")->SetAsFloat(static_cast<double>(Chave(numero)));
    q.Open();
    std::vector<std::string> r;
    for (; !q.Eof(); q.Next())
      r.push_back(q.Fields()[0]->AsString() + " " + q.Fields()[1]->AsString() + " " +
                  q.Fields()[2]->AsString() + " " + q.Fields()[3]->AsString());
    return r;
  }
};

TEST_F(DocumentoReferenciadoTest, EachKindOfNoteOffersItsOwnPage) {
  struct Caso {
    std::int64_t nota;
    const char* pagina;
  } casos[] = {{hostdb::kNotaReferenciadaDemo, "ts_nota_entrada"},
               {hostdb::kNotaReferenciasSaidaDemo, "ts_nota_saida"},
               {hostdb::kNotaProdutorDemo, "TabNP"},
               {hostdb::kNotaCTeDemo, "TabCTe"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pagina);
    Adiciona(c.nota, [&](TDialogo& t) {
      for (vcl::TTabSheet* p : {t.ts_nota_entrada, t.ts_nota_saida, t.TabNP, t.TabCTe})
        EXPECT_EQ(p->TabVisible(), p->Name() == c.pagina) << p->Name();
      EXPECT_EQ(t.pc_Notas->ActivePage()->Name(), c.pagina);
    });
  }
}

TEST_F(DocumentoReferenciadoTest, TheProducerNotesModelSetsItsSpeciesAndKeyField) {
  Adiciona(hostdb::kNotaProdutorDemo, [&](TDialogo& t) {
    // The note's producer and property are proposed; a new line is a paper note of today.
    EXPECT_EQ(Campo(t, "CODIGO_ENTIDADE"), std::to_string(hostdb::kProdutorRuralDemo));
    EXPECT_EQ(Campo(t, "CLIENTE_FORNECEDOR"), "JOÃO CARLOS WEBER");
    EXPECT_EQ(Campo(t, "NP_ID_PROPRIEDADE_RURAL"), std::to_string(hostdb::kPropriedadeRsDemo));
    EXPECT_EQ(Campo(t, "NP_MODELO_DOCUMENTO_FISCAL"), "4");
    EXPECT_EQ(Campo(t, "ESPECIE"), "NFP");
    EXPECT_EQ(t.Linha().FieldByName("DATA_EMISSAO")->AsDateTime().Value, Hoje().Value);
    EXPECT_FALSE(t.edtChaveNP->Enabled());
    Modelo(t, 5);
    EXPECT_EQ(Campo(t, "ESPECIE"), "NFe");
    EXPECT_TRUE(t.edtChaveNP->Enabled());
    EXPECT_TRUE(t.edtChaveNP->Focused());
    Digita(t.edtChaveNP, "43260331675429800000550010000012341000000000");
    // Read in its groups, kept as its digits.
    EXPECT_EQ(t.edtChaveNP->EditText(), "43-2603-31.675.429/8000-00-55-001-000001234-100000000-0");
    EXPECT_EQ(Campo(t, "CHAVE_ACESSO"), "43260331675429800000550010000012341000000000");
    testsupport::Screenshot(t, "nota_entrada_documento_produtor");
    Modelo(t, 7);
    EXPECT_EQ(Campo(t, "ESPECIE"), "GTA");
    EXPECT_EQ(Campo(t, "CHAVE_ACESSO"), "<null>");
    EXPECT_FALSE(t.edtChaveNP->Enabled());
  });
}

TEST_F(DocumentoReferenciadoTest, AnElectronicProducerNotesKeyIsCheckedBeforeItIsStored) {
  const std::string cpf = CpfProdutor();
  const std::string valida = hostdb::ChaveAcessoNFe("RS", Hoje(), cpf, "1", 1234, "20304050");
  const std::string outroCnpj = hostdb::CnpjComDigitos("112223330001");
  struct Caso {
    const char* nome;
    std::string chave;
    std::string mensagem;
  } casos[] = {
      {"another CNPJ", hostdb::ChaveAcessoNFe("RS", Hoje(), outroCnpj, "1", 1234, "20304050"),
       "O CNPJ " + outroCnpj +
           " informado na chave de acesso diverge do CNPJ cadastrado na Propriedade rural ou "
           "Entidade " +
           cpf + " !"},
      {"43 digits", valida.substr(0, 43), "Chave de Acesso deve possuir 44 dígitos"},
      {"another number", hostdb::ChaveAcessoNFe("RS", Hoje(), cpf, "1", 1235, "20304050"),
       "Divergencia entre Chave de Acesso e Informação Digitada na Nota: "},
  };
  Adiciona(hostdb::kNotaProdutorDemo, [&](TDialogo& t) {
    Modelo(t, 5);
    Digita(t.edtNumeroNP, "1234");
    Digita(t.edtSerieNP, "1");
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nome);
      Digita(t.edtChaveNP, c.chave);
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
      vcl::UserClick(t.B_Grava);
      EXPECT_EQ(t.ModalResult(), vcl::mrNone);
    }
    // No rancher: the property cannot be the rancher's.
    Digita(t.edtPecuarista, "0");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Propriedade Rural inválida para o Pecuarista informado ! ");
    vcl::UserClick(t.B_Grava);
    EXPECT_EQ(Campo(t, "NP_ID_PROPRIEDADE_RURAL"), "<null>");
    Digita(t.edtPecuarista, std::to_string(hostdb::kProdutorRuralDemo));
    EXPECT_EQ(Campo(t, "NP_ID_PROPRIEDADE_RURAL"), std::to_string(hostdb::kPropriedadeRsDemo));
    Digita(t.edtChaveNP, valida);
    vcl::UserClick(t.B_Grava);
    EXPECT_NE(t.ModalResult(), vcl::mrNone);
  }, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_EQ(d.q_DocumentosRelacionados->RecordCount(), 1);
    EXPECT_EQ(d.q_DocumentosRelacionados->FieldByName("DESCRICAO_TIPO")->AsString(),
              "Nota Fiscal Produtor");
    EXPECT_EQ(d.q_DocumentosRelacionados->FieldByName("CLIENTE_FORNECEDOR")->AsString(),
              "JOÃO CARLOS WEBER");
  });
  EXPECT_EQ(Linhas(hostdb::kNotaProdutorDemo), (std::vector<std::string>{"P 0 1234 NFe"}));
}

TEST_F(DocumentoReferenciadoTest, ACTeAnotherNoteHoldsIsNotOffered) {
  std::vector<std::string> oferecidos;
  Adiciona(hostdb::kNotaCTeDemo, [&](TDialogo& t) {
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Operação não permitida! CTe não informado!");
    vcl::UserClick(t.B_Grava);
    // Typed, the held one fills nothing and is refused as none.
    Digita(t.edtCTe, std::to_string(hostdb::kCTeReferenciadoDemo));
    EXPECT_EQ(Campo(t, "CHAVE_ACESSO"), "<null>");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Operação não permitida! CTe não informado!");
    vcl::UserClick(t.B_Grava);
    EXPECT_EQ(t.ModalResult(), vcl::mrNone);
    dialogos.Modal("F_PesquisaGlobal5", [&](vcl::TForm&) {
      data::TQuery& q = *F_PesquisaGlobal5->Query;
      for (q.First(); !q.Eof(); q.Next()) oferecidos.push_back(q.Fields()[0]->AsString());
      ASSERT_TRUE(q.Locate(q.Fields()[0]->FieldName(), rtl::Variant(hostdb::kCTeFornecedorDemo)));
      vcl::UserClick(F_PesquisaGlobal5->B_OK);
    });
    vcl::UserClick(t.spbBuscaCTe);
    EXPECT_EQ(Campo(t, "NUMERO_DOCUMENTO"), "801");
    EXPECT_EQ(Campo(t, "ESPECIE"), "CTE");
    EXPECT_EQ(Campo(t, "TIPO"), "C");
    EXPECT_EQ(Campo(t, "CHAVE_ACESSO").substr(20, 2), "57");
    testsupport::Screenshot(t, "nota_entrada_documento_cte");
    vcl::UserClick(t.B_Grava);
  }, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_EQ(d.q_DocumentosRelacionados->RecordCount(), 1);
    EXPECT_EQ(d.q_DocumentosRelacionados->FieldByName("DESCRICAO_TIPO")->AsString(), "CT-e");
    EXPECT_EQ(d.q_DocumentosRelacionados->FieldByName("VALOR_TOTAL")->AsFloat(), 180.0);
  });
  EXPECT_EQ(oferecidos, (std::vector<std::string>{std::to_string(hostdb::kCTeFornecedorDemo)}));
  EXPECT_EQ(Linhas(hostdb::kNotaCTeDemo),
            (std::vector<std::string>{"C " + std::to_string(hostdb::kCTeFornecedorDemo) + " 0 -"}));
}

TEST_F(DocumentoReferenciadoTest, ACattleReceiptComesWithItsProducerNoteAndFreight) {
  // The demo's cattle of the rancher, freight paid by the company, with its producer note and
  // two receipts.
  std::vector<std::string> oferecidas;
  Adiciona(hostdb::kNotaRecebimentoGadoDemo, [&](TDialogo& t) {
    ASSERT_EQ(t.pc_Notas->ActivePage(), t.TabNFP);
    EXPECT_TRUE(t.edtFornecedorRG->Focused());
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Operação não permitida! Uma nota fiscal de produtor deve ser informada!");
    vcl::UserClick(t.B_Grava);
    Digita(t.edtFornecedorRG, "");
    EXPECT_EQ(Campo(t, "DESCRICAO_FORNECEDOR"), "<Todos>");
    Digita(t.edtFornecedorRG, std::to_string(hostdb::kProdutorRuralDemo));
    EXPECT_EQ(Campo(t, "DESCRICAO_FORNECEDOR"), "JOÃO CARLOS WEBER");
    dialogos.Modal("F_PesquisaGlobal5", [&](vcl::TForm&) {
      data::TQuery& q = *F_PesquisaGlobal5->Query;
      for (q.First(); !q.Eof(); q.Next()) oferecidas.push_back(q.Fields()[1]->AsString());
      q.First();
      vcl::UserClick(F_PesquisaGlobal5->B_OK);
    });
    vcl::UserClick(t.BT_NFP);
    EXPECT_EQ(Campo(t, "DESCRICAO_NOTA"),
              "5501 - " + rtl::FormatDateTime("dd/mm/yyyy", rtl::TDateTime(Hoje().Value - 6)));
    EXPECT_EQ(Campo(t, "ID_RECEBIMENTO_GADO"), "863511") << "the first receipt of the order";
    EXPECT_EQ(t.Linha().FieldByName("VALOR_FRETE")->AsFloat(), 350.0);
    EXPECT_EQ(t.Linha().FieldByName("VALOR_TOTAL")->AsFloat(), 12000.0);
    EXPECT_FALSE(t.b_recebimento->Enabled());
    Digita(t.edtRecebimentoRG, "863512");
    EXPECT_EQ(t.Linha().FieldByName("VALOR_FRETE")->AsFloat(), 420.0);
    testsupport::Screenshot(t, "nota_entrada_documento_recebimento");
    vcl::UserClick(t.B_Grava);
    EXPECT_NE(t.ModalResult(), vcl::mrNone);
  }, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_EQ(d.q_DocumentosRelacionados->RecordCount(), 1);
    EXPECT_EQ(d.q_DocumentosRelacionados->FieldByName("DESCRICAO_TIPO")->AsString(), "Recebimento");
    EXPECT_EQ(d.q_DocumentosRelacionados->FieldByName("VALOR_FRETE")->AsFloat(), 420.0);
    EXPECT_EQ(d.q_DocumentosRelacionados->FieldByName("VALOR_TOTAL")->AsFloat(), 12000.0);
  });
  EXPECT_EQ(oferecidas, std::vector<std::string>{"5501"});
  EXPECT_EQ(Texto("SELECT TIPO || ' ' || ID_NOTA_FISCAL_PRODUTOR || ' ' || ID_RECEBIMENTO_GADO"
                  "  FROM ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                  {{"N", Chave(hostdb::kNotaRecebimentoGadoDemo)}}),
            "R " + std::to_string(hostdb::kNotaFiscalProdutorGadoDemo) + " " +
                std::to_string(hostdb::kOutroRecebimentoGadoDemo));
}

// The producer note's "Data Emissão", proposed as today, typed over: the date typed is stored.
TEST_F(DocumentoReferenciadoTest, TheProducerNotesIssueDateTypedIsStored) {
  const rtl::TDateTime emissao = rtl::EncodeDate(2026, 3, 9);
  Adiciona(hostdb::kNotaProdutorDemo, [&](TDialogo& t) {
    Digita(t.edtNumeroNP, "4321");
    Digita(t.edtSerieNP, "1");
    vcl::UserTypeDate(t.edtEmissaoNP, emissao);
    EXPECT_EQ(t.edtEmissaoNP->Text(), "09/03/2026");
    vcl::UserClick(t.B_Grava);
    EXPECT_NE(t.ModalResult(), vcl::mrNone);
  });
  EXPECT_EQ(Texto("SELECT NP_NUMERO_NOTA_FISCAL_PRODUTOR || ' ' || TO_CHAR(NP_DATA_EMISSAO,"
                  " 'DD/MM/YYYY') FROM ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS"
                  " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                  {{"N", Chave(hostdb::kNotaProdutorDemo)}}),
            "4321 09/03/2026");
}

}  // namespace
