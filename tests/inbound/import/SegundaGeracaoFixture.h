#pragma once
// The clerk at the import window of NF-e 3.10 and CT-e 2.00 on the demo: the window created and
// fed as the XML-import dialog does (the document loaded, the company set, ExecutaWS), shown
// modally with the test working it; categories of a purchase, a return and a complement; and
// the small documents of the older layouts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "hostdb/demo/inbound/DemoRegrasImpostoEntrada.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Simulate.h"
#include "tests/inbound/import/ItensImportacaoFixture.h"
#include "tests/inbound/import/XmlImportacaoFixture.h"

namespace segundageracao {

// An NF-e 3.10 of the demo's supplier.
inline xmlteste::TNFe Nfe310(long numero) {
  xmlteste::TNFe n;
  n.versao = "3.10";
  n.numero = numero;
  return n;
}
// A CT-e 2.00 of the demo's carrier.
inline xmlteste::TCTe Cte200(long numero) {
  xmlteste::TCTe c;
  c.versao = "2.00";
  c.numero = numero;
  return c;
}
// The text with its first `de` replaced.
inline std::string Troca(std::string xml, const std::string& de, const std::string& para) {
  const auto p = xml.find(de);
  EXPECT_NE(p, std::string::npos) << de;
  if (p != std::string::npos) xml.replace(p, de.size(), para);
  return xml;
}

}  // namespace segundageracao

class SegundaGeracaoTest : public ItensImportacaoTest {
 public:
  using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo;
  static constexpr const char* kJanela = "F_Nota_Entrada_DE_PARA_Produtos_V2_Novo";
  static constexpr std::int64_t kCategoria = 69701;    // a plain purchase
  static constexpr std::int64_t kDevolucao = 69702;    // a return
  static constexpr std::int64_t kComplemento = 69703;  // a complement

  SegundaGeracaoTest() : dono(std::make_unique<vcl::TComponent>(nullptr)) {
    for (auto [id, coluna] : {std::pair<std::int64_t, const char*>{kCategoria, nullptr},
                              {kDevolucao, "DEVOLUCAO"},
                              {kComplemento, "NOTA_COMPLEMENTO"}}) {
      Exec(
          "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO)"
          " VALUES (:I, :D)",
          {{"I", id}, {"D", "CATEGORIA 3.10 " + std::to_string(id)}});
      if (coluna)
        Exec(std::string("UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET ") + coluna +
                 " = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :I",
             {{"I", id}});
      // The category's entry taxes are the purchase category's general rules.
      hostdb::RegrasGeraisCategoriaDemo(db(), id, id);
    }
    notasAntes = NotasGravadas();
  }
  ~SegundaGeracaoTest() override {
    ImportacaoAutomatica = false;
    EXPECT_EQ(dono->ComponentCount(), 0);
  }

  // The document opened as the XML-import dialog opens it for this window; `passo` works the
  // window while it is shown, and a window left open is cancelled.
  void Abre(const std::string& xml, const std::string& especie, const std::string& chave,
            const std::function<void(TJanela&)>& passo) {
    bool mostrada = false;
    dialogos.Modal(kJanela, [passo, &mostrada](vcl::TForm& f) {
      mostrada = true;
      passo(dynamic_cast<TJanela&>(f));
      if (f.ModalResult() == vcl::mrNone) f.SetModalResult(vcl::mrCancel);
    });
    std::unique_ptr<TJanela> j(vcl::Create<TJanela>(dono.get()));
    j->CodigoEmpresa = 1;
    j->UfEmpresa = "RS";
    j->nChaveAcesso = especie == "NFE" ? chave : "";
    j->nEspecie = especie;
    j->XMLDocument1.SetActive(false);
    j->XMLDocument1.SetXML(xml);
    j->ExecutaWS(especie);
    try {
      j->ShowModal();
    } catch (const rtl::EAbort&) {
    }
    EXPECT_TRUE(mostrada);
  }
  void Abre(const xmlteste::TNFe& nfe, const std::function<void(TJanela&)>& passo) {
    Abre(nfe.Xml(), "NFE", nfe.ChaveAcesso(), passo);
  }
  void Abre(const xmlteste::TCTe& cte, const std::function<void(TJanela&)>& passo) {
    Abre(cte.Xml(), "CTE", cte.ChaveAcesso(), passo);
  }

  // The entry date of today and the category, as the clerk gives them.
  static void Preenche(TJanela& j, std::int64_t categoria = kCategoria) {
    vcl::UserTypeDate(j.edt_Data, Hoje());
    // The number field takes no Ctrl+A: its text is selected with Home and Shift+End.
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_HOME);
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_END, vcl::ssShift);
    j.edt_CategoriaEntrada->UserType(std::to_string(categoria));
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_TAB);
  }
  static void Poe(data::TDataSet& t, const char* campo, const std::string& valor) {
    if (!t.Editing()) t.Edit();
    t.FieldByName(campo)->SetAsString(valor);
  }
  // An item the clerk completed: material 69201, CFOP 1102, ICMS 000, IPI 000, PIS/COFINS 50;
  // `vazio` leaves that target empty.
  static void Item(TJanela& j, double valor = 25, const std::string& vazio = "",
                   const std::string& cfop = "1102") {
    data::TMemoryTable& t = *j.RxMemoryData;
    t.Append();
    t.FieldByName("ProdutoDe")->SetAsString("PRD-1");
    t.FieldByName("ProdutoDescricao")->SetAsString("ITEM DO FORNECEDOR");
    t.FieldByName("UnidadeMedida")->SetAsString("UN");
    t.FieldByName("ProdutoQtde")->SetAsFloat(10);
    t.FieldByName("ProdutoUnitario")->SetAsFloat(valor / 10);
    t.FieldByName("ProdutoValor")->SetAsFloat(valor);
    t.FieldByName("ProdutoValorLiquido")->SetAsFloat(valor);
    t.FieldByName("CfopDe")->SetAsString("5102");
    t.FieldByName("IcmsDe")->SetAsString("000");
    t.Post();
    Completa(j, cfop, vazio);
  }
  static void Completa(TJanela& j, const std::string& cfop, const std::string& vazio = "") {
    data::TMemoryTable& t = *j.RxMemoryData;
    for (auto [campo, valor] : {std::pair<const char*, std::string>{"ProdutoPara", "69201"},
                                {"CfopPara", cfop},
                                {"IcmsPara", "000"},
                                {"IpiPara", "000"},
                                {"CofinsPara", "50"}})
      if (vazio != campo) Poe(t, campo, valor);
    if (t.Editing()) t.Post();
  }
  static void Importa(TJanela& j) {
    ASSERT_EQ(j.B_Grava->Caption(), "&Importar");
    vcl::UserClick(j.B_Grava);
  }
  // The error the booking ended with (taken off the list).
  std::string Erro() {
    EXPECT_EQ(erros.size(), 1u);
    const std::string e = erros.empty() ? "" : erros.front();
    erros.clear();
    return e;
  }
  std::int64_t NotasGravadas() {
    return Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA").AsInteger();
  }
  void NadaGravado() {
    EXPECT_FALSE(db().InTransaction());
    EXPECT_EQ(NotasGravadas(), notasAntes);
  }
  std::int64_t NotaDaChave(const std::string& chave) {
    const rtl::Variant v = Scalar(
        "SELECT MAX(SEQUENCIAL_NOTA_ENTRADA) FROM ZELTA_MAT.NOTA_ENTRADA"
        " WHERE CODIGO_EMPRESA = 1 AND CHAVE_ACESSO_NFE = :C",
        {{"C", chave}});
    return v.IsNull() ? 0 : v.AsInteger();
  }
  rtl::Variant Coluna(const std::string& coluna, const std::string& chave) {
    return Scalar("SELECT " + coluna +
                      " FROM ZELTA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = :C"
                      " AND CODIGO_EMPRESA = 1",
                  {{"C", chave}});
  }
  void Sucesso(const std::string& numero) {
    dialogos.Expect(vcl::DialogKind::MessageBox, vcl::mrOk,
                    "Documento " + numero + " - Dados Importados com sucesso.");
  }

  std::unique_ptr<vcl::TComponent> dono;
  std::int64_t notasAntes = 0;
};
