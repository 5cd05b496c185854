#pragma once
// The module started over the demo database as clerk MSILVA of company 1, today Monday
// 16/03/2026: the intake list opened as the host's menu opens it, a note opened in its detail
// window through the list's buttons, and what the clerk was shown.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/DataModuleLibrary.h"
#include "frame/Modulo.h"
#include "frame/forms/C_Form.h"
#include "frame/routines/U_ZELTA.h"
#include "hostdb/Demo.h"
#include "hostdb/StandIns.h"
#include "inbound/ImportacaoNotaEntrada.h"
#include "inbound/JanelasNotaEntrada.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/intake/GravacaoNotaEntrada.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Simulate.h"
#include "platform/vcl/Vcl.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/ScriptedResponder.h"
#include "tests/support/Screenshot.h"

class NotasEntradaTest : public testsupport::HostDatabaseTest {
 public:
  // The clerk signed in to another company of the demo.
  explicit NotasEntradaTest(int empresa = 1)
      : HostDatabaseTest(testsupport::HostDatabase::Options{true, "MSILVA", empresa}) {
    IniciaModulo();
    SincronizaModulo(db().Handle());
    vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
    ImportandoXML = false;
  }
  ~NotasEntradaTest() override {
    if (F_Nota_Entrada_Novo) F_Nota_Entrada_Novo->Free();
    vcl::Application->OnException = nullptr;
    FinalizaModulo();
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros.front());
  }

  std::int64_t Exec(const std::string& sql, hostdb::Binds binds = {}) {
    return hostdb::Exec(db(), sql, binds);
  }
  rtl::Variant Scalar(const std::string& sql, hostdb::Binds binds = {}) {
    return hostdb::Scalar(db(), sql, binds);
  }
  std::string Texto(const std::string& sql, hostdb::Binds binds = {}) {
    rtl::Variant v = Scalar(sql, binds);
    return v.IsNull() ? "<null>" : v.AsString();
  }
  // Rows as "a|b|...;" each.
  std::string Linhas(const std::string& sql, hostdb::Binds binds = {}) {
    data::TQuery q(&db());
    q.SetSQLText(sql);
    for (const auto& [nome, valor] : binds) q.ParamByName(nome)->SetValue(valor);
    std::string s;
    for (q.Open(); !q.Eof(); q.Next()) {
      for (int i = 0; i < q.FieldCount(); ++i)
        s += (i ? "|" : "") + (q.Fields()[i]->IsNull() ? "<null>" : q.Fields()[i]->AsString());
      s += ";";
    }
    return s;
  }
  // The key of a demo note of company 1 by its number.
  std::int64_t Chave(std::int64_t numero, int empresa = 1) {
    return Scalar(
               "SELECT SEQUENCIAL_NOTA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA"
               " WHERE NOTA_ENTRADA = :N AND CODIGO_EMPRESA = :E",
               {{"N", numero}, {"E", empresa}})
        .AsInteger();
  }

  // The list as the host's menu opens it.
  TF_Nota_Entrada_Novo& Abre() {
    lista = AbreNotasEntrada(nullptr);
    EXPECT_NE(lista, nullptr);
    return *lista;
  }
  data::TQuery& Notas() { return *lista->Q_Nota_Entrada; }
  // The numbers the list shows, in its order.
  std::vector<std::int64_t> Numeros() {
    std::vector<std::int64_t> r;
    data::TQuery& q = Notas();
    if (!q.Active()) return r;
    for (q.First(); !q.Eof(); q.Next()) r.push_back(q.FieldByName("NOTA_ENTRADA")->AsInteger());
    q.First();
    return r;
  }
  bool Lista(std::int64_t numero) {
    for (std::int64_t n : Numeros())
      if (n == numero) return true;
    return false;
  }
  // A search as the clerk types it: field, operator, content and "&Localiza".
  void Procura(int campo, int operador, const std::string& texto) {
    lista->ComboCampo->UserSelect(campo);
    lista->ComboOperador->UserSelect(operador);
    vcl::UserReplaceText(lista->Word_Search, texto);
    vcl::UserClick(lista->btnLocaliza);
  }
  // The company box set as the clerk picks it (0: "<Todas>").
  void Empresa(std::int64_t codigo) {
    vcl::TDBLookupComboBox* c = lista->Combo_Empresa;
    for (int i = 0; i < c->ItemCount(); ++i) {
      c->UserPick(i);
      if (c->KeyValue().AsInteger() == codigo) break;
    }
    ASSERT_EQ(c->KeyValue().AsInteger(), codigo);
  }
  // Puts the list on the note, by its number.
  void Posiciona(std::int64_t numero) {
    ASSERT_TRUE(Notas().Locate("NOTA_ENTRADA", rtl::Variant(numero))) << numero;
  }

  // Opens the note from the list in the detail window ("&Altera"), runs `f` on it and leaves
  // without saving unless `f` closed it.
  void NoDetalhe(std::int64_t numero, const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& f) {
    Posiciona(numero);
    dialogos.Modal("F_Nota_Entrada_Detalhe_Novo", [&](vcl::TForm& form) {
      auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
      f(d);
      if (d.ModalResult() != vcl::mrNone) return;
      d.Cancela();
      d.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(lista->B_Altera);
  }
  void FechaLista() {
    if (!lista) return;
    lista->Free();
    lista = nullptr;
    F_Nota_Entrada_Novo = nullptr;
  }
  // The list closed, opened again and searched, as a clerk finds it afresh.
  void ReabreLista() {
    FechaLista();
    Abre();
    vcl::UserClick(lista->btnLocaliza);
  }
  // A fresh list found at its first page, the note opened from it on its financial tab.
  void NoFinanceiro(std::int64_t numero,
                    const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& f) {
    ReabreLista();
    NoDetalhe(numero, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetCusto));
      f(d);
    });
  }
  // "&Adicionar" on the financial tab: the supplier's advances, offered first, are declined, and
  // `noTitulo` works the payable detail window the add opens.
  void AdicionaTitulo(TF_Nota_Entrada_Detalhe_Novo& d,
                      const std::function<void(TF_Titulo_Pagar_Detalhe&)>& noTitulo) {
    dialogos.Modal("F_Nota_Entrada_Detalhe_Titulo_Adiantamento", [](vcl::TForm& f) {
      vcl::UserClick(dynamic_cast<TF_Single_Form&>(f).B_Sair);
    });
    dialogos.Modal("F_Titulo_Pagar_Detalhe",
                   [&](vcl::TForm& f) { noTitulo(dynamic_cast<TF_Titulo_Pagar_Detalhe&>(f)); });
    vcl::UserClick(d.b_add_vencimento);
  }
  // A new note from the list ("&Novo"): `f` types it.
  void NoNovo(const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& f) {
    dialogos.Modal("F_Nota_Entrada_Detalhe_Novo", [&](vcl::TForm& form) {
      auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(form);
      f(d);
      if (d.ModalResult() != vcl::mrNone) return;
      d.Cancela();
      d.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(lista->B_Novo);
  }
  // A note typed without its items: the closing its save runs finds its products unaccounted
  // for, so the clerk reads the divergences and leaves the window on them.
  void SaiComDivergencias() {
    dialogos.Modal("F_Consulta_Divergencia_Detalhe_Novo",
                   [](vcl::TForm& f) { f.SetModalResult(vcl::mrOk); });
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Ainda possue(m) divergência(s)");
  }
  // The clerk goes to a field, selects what it holds (a field that kept the focus, after a
  // refusal say, has its caret at the end), types over it (or deletes it) and leaves it.
  static void Digita(vcl::TDBEdit* campo, const std::string& texto) {
    vcl::UserKey(campo, 'A', vcl::ssCtrl);
    if (texto.empty())
      vcl::UserKey(campo, vcl::VK_DELETE);
    else
      campo->UserType(texto);
    vcl::UserKey(campo, vcl::VK_TAB);
  }
  // What the header's look-ups put into the row when the clerk picks the demo's supplier, the
  // purchase category and model 55 (they come with the header's own window work).
  static void CabecalhoCompra(TF_Nota_Entrada_Detalhe_Novo& d,
                              std::int64_t fornecedor = hostdb::kFornecedorEntradaDemo,
                              std::int64_t categoria = hostdb::kCategoriaCompraDemo) {
    data::TQuery& n = *d.MainTable;
    auto valor = [](data::TDatabase& db, const std::string& sql, std::int64_t k) {
      return hostdb::Scalar(db, sql, {{"K", k}});
    };
    data::TDatabase& db = *n.Database();
    n.FieldByName("CODIGO_FORNECEDOR")->SetAsInteger(fornecedor);
    n.FieldByName("RAZAO_SOCIAL_FORNECEDOR")
        ->SetValue(
            valor(db, "SELECT RAZAO_SOCIAL FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :K",
                  fornecedor));
    n.FieldByName("CGC_FORNECEDOR")
        ->SetValue(valor(db, "SELECT CGC FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :K",
                         fornecedor));
    n.FieldByName("UF_CLIENTE_FORNECEDOR")
        ->SetValue(valor(db, "SELECT UF FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :K",
                         fornecedor));
    n.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(categoria);
    n.FieldByName("NOME_CATEGORIA")
        ->SetValue(valor(db,
                         "SELECT DESCRICAO FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA"
                         " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :K",
                         categoria));
    n.FieldByName("CODIGO_MODELO_DOCUMENTO")->SetAsString("55");
    n.FieldByName("ID_MODELO_DOCUMENTO_EFD")
        ->SetValue(hostdb::Scalar(db,
                                  "SELECT MIN(ID_MODELO_DOCUMENTO_EFD) FROM"
                                  " ZELTA_FIS.MODELO_DOCUMENTO_EFD WHERE CODIGO = '55'"));
    n.FieldByName("IMPRIME_NOTA")->SetAsInteger(0);
    n.FieldByName("DEVOLUCAO")->SetAsInteger(0);
  }

  // A valid access key of a note of the demo's supplier.
  static std::string ChaveNota(rtl::TDateTime emissao, std::int64_t numero, int serie = 1,
                               const std::string& cnpj = hostdb::CnpjComDigitos("112223330001")) {
    return hostdb::ChaveAcessoNFe("RS", emissao, cnpj, std::to_string(serie), numero, "31999001");
  }

  static const rtl::TDateTime& Hoje() {
    static const rtl::TDateTime hoje = rtl::EncodeDate(2026, 3, 16);
    return hoje;
  }

  testsupport::ScriptedDialogs dialogos;
  TF_Nota_Entrada_Novo* lista = nullptr;
  std::vector<std::string> erros;
};
