#pragma once
// The clerk booking a supplier's document with "&Importar" on the demo: the intake list open (the
// booking hands the note to it), the company's kit pointed at the fake tax authority (the
// recipient's confirmation), the import window worked through its controls and grid, and what
// the booked note holds read back from the database.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "hostdb/demo/inbound/DemoXmlImportacao.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Simulate.h"
#include "tests/edoc/native/DemoNoHost.h"
#include "tests/edoc/native/KitNativo.h"
#include "tests/inbound/NotasEntradaFixture.h"

class GravacaoImportacaoTest : public NotasEntradaTest {
 public:
  using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
  static constexpr const char* kJanela = "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo";
  static constexpr const char* kDetalhe = "F_Nota_Entrada_Detalhe_Novo";
  static constexpr const char* kAdiantamentos =
      "Foram localizados adiantamentos lançados para esse fornecedor.";

  // comoNoHost: the demo's kit and servers as the host starts them.
  explicit GravacaoImportacaoTest(bool comoNoHost = false)
      : dono(std::make_unique<vcl::TComponent>(nullptr)) {
    if (comoNoHost) demo = std::make_unique<TDemoNoHost>(db());
  }
  ~GravacaoImportacaoTest() override { EXPECT_EQ(dono->ComponentCount(), 0); }

  // The import window's turn while it is shown: `passo` works it; left open, it is cancelled.
  void Mostra(const std::function<void(TJanela&)>& passo) {
    dialogos.Modal(kJanela, [passo](vcl::TForm& f) {
      passo(dynamic_cast<TJanela&>(f));
      if (f.ModalResult() == vcl::mrNone) f.SetModalResult(vcl::mrCancel);
    });
  }
  // The booked note's detail window, opened by the booking at its end: `olha` sees it, the
  // clerk leaves it.
  void DetalheAoFim(const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& olha = nullptr) {
    dialogos.Modal(kDetalhe, [olha](vcl::TForm& f) {
      auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(f);
      if (olha) olha(d);
      if (d.ModalResult() == vcl::mrNone) {
        d.Cancela();
        d.SetModalResult(vcl::mrCancel);
      }
    });
  }

  // The clerk gives the entry date and the category, leaving each field.
  static void DataECategoria(TJanela& j, rtl::TDateTime data, std::int64_t categoria) {
    vcl::UserTypeDate(j.edt_Data, data);
    // The number field takes no Ctrl+A: its text is selected with Home and Shift+End.
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_HOME);
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_END, vcl::ssShift);
    j.edt_CategoriaEntrada->UserType(std::to_string(categoria));
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_TAB);
  }
  static int Coluna(TJanela& j, const std::string& campo) {
    vcl::TcxGridDBBandedTableView* v = j.cxGrid1DBBandedTableView1;
    for (int i = 0; i < v->VisibleColumnCount(); ++i)
      if (v->VisibleColumns(i)->FieldName == campo) return i;
    ADD_FAILURE() << campo << " is not shown";
    return -1;
  }
  // The clerk types the material of every row the mapping left without one, by the supplier's
  // code (`materiais`; "" stands for any code).
  static void DigitaMateriais(TJanela& j, const std::map<std::string, std::int64_t>& materiais) {
    data::TMemoryTable& t = *j.RxMemoryData;
    vcl::TcxGridDBBandedTableView* v = j.cxGrid1DBBandedTableView1;
    const int coluna = Coluna(j, "ProdutoPara");
    for (int linha = 0; linha < t.RecordCount(); ++linha) {
      t.SetRecNo(linha + 1);
      if (!t.FieldByName("ProdutoPara")->AsString().empty()) continue;
      const std::string de = t.FieldByName("ProdutoDe")->AsString();
      auto m = materiais.find(de);
      if (m == materiais.end()) m = materiais.find("");
      if (m == materiais.end()) {
        ADD_FAILURE() << "no material for " << de;
        continue;
      }
      bool ok = false;
      vcl::Application->Dispatch(v, [&] {
        ok = v->UserEditCell(v->FocusedRow(), coluna, std::to_string(m->second));
      });
      EXPECT_TRUE(ok) << de;
    }
  }
  // "&Importar", as the clerk clicks it.
  static void Importa(TJanela& j) {
    ASSERT_EQ(j.B_Grava->Caption(), "&Importar");
    vcl::UserClick(j.B_Grava);
  }

  // The company's note of that access key (0: none).
  std::int64_t NotaDaChave(const std::string& chave, int empresa = 1) {
    const rtl::Variant v = Scalar(
        "SELECT MAX(SEQUENCIAL_NOTA_ENTRADA) FROM ZELTA_MAT.NOTA_ENTRADA"
        " WHERE CODIGO_EMPRESA = :E AND CHAVE_ACESSO_NFE = :C",
        {{"E", empresa}, {"C", chave}});
    return v.IsNull() ? 0 : v.AsInteger();
  }
  std::int64_t NotasDaChave(const std::string& chave) {
    return Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = :C",
                  {{"C", chave}})
        .AsInteger();
  }
  // A money value as the documents write it ("1234.50").
  static std::string Dinheiro(const rtl::Variant& v) {
    return hostdb::DecimalXmlDemo(std::llround((v.IsNull() ? 0.0 : v.AsFloat()) * 100));
  }
  std::string Dinheiro(const std::string& sql, std::int64_t nota) {
    return Dinheiro(Scalar(sql, {{"N", nota}}));
  }
  // The payables of the note as "number|value|dd/mm/yyyy", by due date.
  std::vector<std::string> Titulos(std::int64_t nota) {
    std::vector<std::string> r;
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT NUMERO_TITULO, VALOR, DATA_VENCIMENTO FROM ZELTA_FIN.TITULO_PAGAR"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :N ORDER BY DATA_VENCIMENTO, NUMERO_TITULO");
    q.ParamByName("N")->SetAsInteger(nota);
    for (q.Open(); !q.Eof(); q.Next())
      r.push_back(q.Fields()[0]->AsString() + "|" +
                  Dinheiro(q.Fields()[1]->Value()) + "|" +
                  rtl::FormatDateTime("dd/mm/yyyy", q.Fields()[2]->AsDateTime()));
    return r;
  }

  TKitNativo kit{db()};
  // The demo as the host has it (the demo's own advances and kit, its servers started).
  std::unique_ptr<TDemoNoHost> demo;
  std::unique_ptr<vcl::TComponent> dono;
};
