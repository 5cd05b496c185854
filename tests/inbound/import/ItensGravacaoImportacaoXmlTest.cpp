// The booking's items as the clerk gets them: a supplier's NF-e or CT-e opened through the
// XML-import dialog, the category typed and its mapping completed in the grid, "&Importar"
// clicked; then the note's items with their taxes, the codes, conversions and DE-PARA rows it
// learned and the distribution rows, as the database holds them.
#include <gtest/gtest.h>

#include <functional>
#include <locale>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "inbound/import/ItensGravacaoImportacaoXml.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Simulate.h"
#include "tests/edoc/native/KitNativo.h"
#include "tests/inbound/import/ItensImportacaoFixture.h"
#include "tests/inbound/import/XmlImportacaoFixture.h"
#include "tests/support/ChamadorImportacaoXml.h"
#include "tests/support/Screenshot.h"

namespace {

using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
using vcl::DialogKind;

constexpr const char* kJanela = "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo";
constexpr int kCompra = 69601;     // with the category's DE-PARA rows
constexpr int kSemDePara = 69602;  // nothing learned yet
constexpr int kParafuso = 69201;   // UN, CX by 12, PC by 0.3333, warehouse 69201
constexpr int kBucha = 69601;      // UN only, warehouse 69201
constexpr int kArruela = 69602;    // the same

// One item of the document: 10 units for 100.00, ICMS 12% on the value, PIS and COFINS 01.
struct TDet {
  std::string cProd = "PRD-1", qCom = "10.0000", uCom = "UN", vProd = "100.00", CFOP = "5102";
  std::string icms =
      "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>100.00</vBC>"
      "<pICMS>12.00</pICMS><vICMS>12.00</vICMS></ICMS00>";
  std::string ipi;  // the IPI node's groups
  std::string pis =
      "<PISAliq><CST>01</CST><vBC>100.00</vBC><pPIS>1.65</pPIS><vPIS>1.65</vPIS>"
      "</PISAliq>";
  std::string cofins =
      "<COFINSAliq><CST>01</CST><vBC>100.00</vBC><pCOFINS>7.60</pCOFINS>"
      "<vCOFINS>7.60</vCOFINS></COFINSAliq>";
  std::string extras;  // more of prod
};
std::string Icms(const std::string& base, const std::string& valor) {
  return "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>" + base +
         "</vBC><pICMS>12.00</pICMS><vICMS>" + valor + "</vICMS></ICMS00>";
}
std::string Ipi(const std::string& cst, const std::string& base, const std::string& aliquota,
                const std::string& valor) {
  return "<IPITrib><CST>" + cst + "</CST><vBC>" + base + "</vBC><pIPI>" + aliquota +
         "</pIPI><vIPI>" + valor + "</vIPI></IPITrib>";
}

// ---- the grouping alone ----

importacaoxml::ItemGravacao Linha(const char* material, double quantidade, double valor,
                                  bool agrupar = false) {
  importacaoxml::ItemGravacao l;
  l.ProdutoPara = material;
  l.ProdutoQtde = l.QuantidadeConvertida = quantidade;
  l.ProdutoValor = valor;
  l.agrupar = agrupar;
  l.CfopPara = "1102";
  l.CodigoAlmoxarifado = 69201;
  return l;
}
std::vector<std::string> Grupos(const std::vector<importacaoxml::ItemGravacao>& linhas,
                                const importacaoxml::RegrasAgrupamento& r = {}) {
  std::vector<std::string> s;
  for (const importacaoxml::ItemGravacao& g : importacaoxml::AgrupaItens(linhas, r).itens) {
    std::ostringstream o;
    o.imbue(std::locale::classic());
    o << g.ProdutoPara << "|" << g.SequencialNotaSaida << "|" << g.ProdutoQtde << "|"
      << g.ProdutoValor << "|" << g.ProdutoUnitario << "|" << g.ValorFrete << "|"
      << g.ALIQUOTA_ICMS_ST_RETIDO << "|" << g.VALOR_ICMS_ST_RETIDO << "|" << g.ValorPIS;
    s.push_back(o.str());
  }
  return s;
}

TEST(AgrupamentoItensTest, GroupsFollowTheRemittanceNoteAndKeepRatesAsRates) {
  using importacaoxml::ItemGravacao;
  importacaoxml::RegrasAgrupamento remessa;
  remessa.remessa = true;
  ItemGravacao r1 = Linha("69201", 2, 20), r2 = Linha("69201", 3, 30), r3 = Linha("69201", 1, 10);
  r1.SequencialNotaSaida = r3.SequencialNotaSaida = 71;
  r2.SequencialNotaSaida = 72;
  // The same material under two remittance notes: two items, each note's rows together.
  EXPECT_EQ(Grupos({r1, r2, r3}, remessa),
            (std::vector<std::string>{"69201|71|3|30|10|0|0|0|0", "69201|72|3|30|10|0|0|0|0"}));

  // Freight and retained ST add up; the retained-ST rate stays the rows' rate.
  ItemGravacao a = Linha("69201", 10, 100), b = Linha("69201", 5, 50);
  for (ItemGravacao* l : {&a, &b}) {
    l->ValorFrete = 5;
    l->ALIQUOTA_ICMS_ST_RETIDO = 17;
    l->VALOR_ICMS_ST_RETIDO = 1.7;
    // A PIS rate without its value: the value from the summed base.
    l->AliquotaPis = 1.65;
    l->BaseCalculoPIS = l->ProdutoValor;
  }
  EXPECT_EQ(Grupos({a, b}), (std::vector<std::string>{"69201|0|15|150|10|10|17|3.4|2.48"}));

  // No quantity: refused unless the row is flagged, or the category returns or complements.
  ItemGravacao vazia = Linha("69201", 0, 100);
  EXPECT_THROW(Grupos({vazia}), rtl::Exception);
  importacaoxml::RegrasAgrupamento devolucao;
  devolucao.confereQuantidade = false;
  EXPECT_EQ(Grupos({vazia}, devolucao), (std::vector<std::string>{"69201|0|0|100|0|0|0|0|0"}));
  EXPECT_EQ(Grupos({Linha("69201", 0, 100, true)}),
            (std::vector<std::string>{"69201|0|0|100|0|0|0|0|0"}));
}

class ItensGravacaoTest : public ItensImportacaoTest {
 public:
  ItensGravacaoTest() : dono(std::make_unique<vcl::TComponent>(nullptr)) {
    // Taxes the clerk types: the install's other value (the demo applies its automatic rules).
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL");
    for (auto [id, descricao] :
         {std::pair{kCompra, "COMPRA PARA REVENDA"}, {kSemDePara, "COMPRA DE CONSUMO"}})
      Exec(
          "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
          " DEVOLUCAO) VALUES (:I, :D, 0)",
          {{"I", id}, {"D", descricao}});
    for (auto [material, nome] :
         {std::pair{kBucha, "BUCHA DE NYLON"}, {kArruela, "ARRUELA LISA"}}) {
      Exec(
          "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA,"
          " CODIGO_ALMOXARIFADO, SITUACAO, APLICACAO_DIRETA) VALUES (:M, :N, 'UN', 69201, 'D', 0)",
          {{"M", material}, {"N", nome}});
      Exec(
          "INSERT INTO ZELTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO) VALUES (:M, 69201)",
          {{"M", material}});
      Exec(
          "INSERT INTO ZELTA_MAT.CONVERSAO_UNIDADE (ID_CONVERSAO_UNIDADE, CODIGO_MATERIAL,"
          " CODIGO_UNIDADE_MEDIDA, UNIDADE_MEDIDA_CONVERSAO, FATOR) VALUES (:M, :M, 'UN', 'UN', 1)",
          {{"M", material}});
    }
    int id = 69600;
    for (auto [tipo, de, para] : {std::tuple{"CFOP", "5102", "1102"},
                                  {"CFOP", "5101", "1101"},
                                  {"ICMS", "000", "000"},
                                  {"IPI", "050", "000"},
                                  {"IPI", "000", "049"},
                                  {"PISCOFINS", "01", "50"}})
      DeParaDaCategoria(++id, kCompra, tipo, de, para);
    Aprende("PRD-1", kParafuso);
  }
  ~ItensGravacaoTest() override { EXPECT_EQ(dono->ComponentCount(), 0); }

  // The supplier's product code already learned as the material.
  void Aprende(const std::string& produto, int material) {
    Exec(
        "INSERT INTO ZELTA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR,"
        " CODIGO_MATERIAL, CODIGO_FORNECEDOR, CODIGO_MATERIAL_FORNECEDOR)"
        " VALUES (:S, :M, :F, :P)",
        {{"S", ++aprendidos}, {"M", material}, {"F", kMesmoEstado}, {"P", produto}});
  }

  // The NF-e of those items opened through the XML-import dialog; `passo` works the window.
  // The supplier's open advances are offered first and the clerk keeps the due dates.
  void AbreNFe(const std::vector<TDet>& itens, const std::function<void(TJanela&)>& passo,
               long numero = 69601) {
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, xmlteste::kAdiantamentos);
    Mostra(passo);
    xmlteste::TNFe nfe;
    nfe.numero = numero;
    std::string dets;
    double total = 0;
    for (size_t i = 0; i < itens.size(); ++i) {
      const TDet& d = itens[i];
      total += std::stod(d.vProd);
      dets += "<det nItem=\"" + std::to_string(i + 1) + "\"><prod><cProd>" + d.cProd +
              "</cProd><xProd>ITEM " + d.cProd + "</xProd><CFOP>" + d.CFOP + "</CFOP><uCom>" +
              d.uCom + "</uCom><qCom>" + d.qCom + "</qCom><vUnCom>1.00</vUnCom><vProd>" + d.vProd +
              "</vProd>" + d.extras + "</prod><imposto><ICMS>" + d.icms + "</ICMS>" +
              (d.ipi.empty() ? "" : "<IPI><cEnq>999</cEnq>" + d.ipi + "</IPI>") +
              (d.pis.empty() ? "" : "<PIS>" + d.pis + "</PIS>") +
              (d.cofins.empty() ? "" : "<COFINS>" + d.cofins + "</COFINS>") + "</imposto></det>";
    }
    std::ostringstream t;
    t.imbue(std::locale::classic());
    t.setf(std::ios::fixed);
    t.precision(2);
    t << total;
    nfe.total = t.str();
    nfe.dups = {{"001", "2026-04-15", nfe.total}};
    std::string xml = nfe.Texto();
    xml.insert(xml.find("<total>"), dets);
    xml = hostdb::AssinaDocumentoFornecedorDemo(xml);
    // The tax authority knows the note the company confirms.
    kit.sefaz.RecebeNFe(nfe.ChaveAcesso(), "143260000069601",
                        Texto("SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"));
    EXPECT_TRUE(testsupport::ImportaNFePorChave(dono.get(), xml, 1, nfe.ChaveAcesso()).mostrada);
  }
  // The intake list is open, as the booking hands the note to its detail window.
  void Mostra(const std::function<void(TJanela&)>& passo) {
    if (!lista) NotasEntradaTest::Abre();
    dialogos.Modal(kJanela, [passo](vcl::TForm& f) {
      passo(dynamic_cast<TJanela&>(f));
      if (f.ModalResult() == vcl::mrNone) f.SetModalResult(vcl::mrCancel);
    });
  }

  // The clerk gives the entry and issue dates, types the category and leaves the field.
  static void Aplica(TJanela& j, int categoria = kCompra) {
    vcl::UserTypeDate(j.edt_Data, Hoje());
    vcl::UserTypeDate(j.edt_DataEmi, Hoje() - 6);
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
  // The clerk types into a row's cell and leaves it, as the grid's editor commits.
  static void Digita(TJanela& j, int linha, const std::string& campo, const std::string& texto) {
    vcl::TcxGridDBBandedTableView* v = j.cxGrid1DBBandedTableView1;
    const int coluna = Coluna(j, campo);
    v->UserClickCell(linha, coluna);
    bool ok = false;
    vcl::Application->Dispatch(v, [&] { ok = v->UserEditCell(linha, coluna, texto); });
    EXPECT_TRUE(ok) << campo << " " << texto;
  }
  // The clerk ticks a row's "Agrupar Qtde".
  static void Agrupa(TJanela& j, int linha) {
    vcl::TcxGridDBBandedTableView* v = j.cxGrid1DBBandedTableView1;
    const int coluna = Coluna(j, "AgruparMaterial");
    vcl::Application->Dispatch(v, [&] { v->UserToggleCheck(linha, coluna); });
  }
  // "&Importar" refused: what the clerk was shown is in `dialogos` and `erros`.
  static void Importa(TJanela& j) { vcl::UserClick(j.B_Grava); }
  // "&Importar" booking the note: the clerk is told, and leaves the note opened after it.
  void Grava(TJanela& j) {
    dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                    "Documento " + j.NumeroNota + " - Dados Importados com sucesso.");
    dialogos.Modal("F_Nota_Entrada_Detalhe_Novo",
                   [](vcl::TForm& f) { f.SetModalResult(vcl::mrCancel); });
    vcl::UserClick(j.B_Grava);
    EXPECT_TRUE(j.NotaGravada);
  }

  // Rows of a query, columns "|"-joined, numbers in their shortest form with a point.
  std::vector<std::string> Linhas(const std::string& sql, hostdb::Binds binds = {}) {
    data::TQuery q(&db());
    q.SetSQLText(sql);
    for (const auto& [nome, valor] : binds) q.ParamByName(nome)->SetValue(valor);
    q.Open();
    std::vector<std::string> r;
    for (; !q.Eof(); q.Next()) {
      std::string linha;
      for (int i = 0; i < q.FieldCount(); ++i) {
        data::TField* f = q.Fields()[i];
        std::string v;
        if (f->IsNull()) {
          v = "-";
        } else if (data::IsFloatType(f->DataType()) || f->DataType() == data::ftInteger ||
                   f->DataType() == data::ftLargeint) {
          std::ostringstream s;
          s.imbue(std::locale::classic());
          s << f->AsFloat();
          v = s.str();
        } else {
          v = f->AsString();
        }
        linha += (i ? "|" : "") + v;
      }
      r.push_back(linha);
    }
    return r;
  }
  // The booked note's items, in the order they were written.
  std::vector<std::string> Itens(TJanela& j, const std::string& colunas) {
    return Linhas("SELECT " + colunas +
                      " FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
                      " ORDER BY SEQUENCIAL_ITEM_ENTRADA",
                  {{"N", j.SequencialNotaEntrada}});
  }
  // The single error shown since the last call ("" for none).
  std::string Erro() {
    if (erros.empty()) return "";
    EXPECT_EQ(erros.size(), 1u);
    const std::string e = erros.front();
    erros.clear();
    return e;
  }

  TKitNativo kit{db()};
  std::unique_ptr<vcl::TComponent> dono;
  int aprendidos = 69600;
};

TEST_F(ItensGravacaoTest, RowsOfOneMaterialAndOneTaxationBecomeOneItemAndOtherCfopsStayApart) {
  TDet a;
  a.ipi = Ipi("50", "100.00", "15.00", "15.00");
  TDet b = a;
  b.vProd = "60.00";
  b.qCom = "6.0000";
  b.ipi = Ipi("50", "60.00", "15.00", "9.00");
  b.icms = Icms("60.00", "7.20");
  TDet c = a;
  c.CFOP = "5101";
  c.vProd = "40.00";
  c.qCom = "4.0000";
  c.ipi = Ipi("50", "40.00", "15.00", "6.00");
  c.icms = Icms("40.00", "4.80");
  Aprende("PRD-2", kBucha);
  TDet d = a;
  d.cProd = "PRD-2";
  AbreNFe({a, c, d, b}, [&](TJanela& j) {
    Aplica(j);
    Grava(j);
    EXPECT_EQ(Erro(), "");
    EXPECT_EQ(Itens(j,
                    "CODIGO_MATERIAL, CODIGO_NATUREZA_OPERACAO, QUANTIDADE, VALOR_MERCADORIA,"
                    " VALOR_IPI, VALOR_TOTAL, IPI, BASE_CALCULO_IPI, VALOR_IPI_NFE,"
                    " BASE_CALCULO_ICMS, VALOR_ICMS_NFE, CREDITA_IPI"),
              (std::vector<std::string>{"69201|1102|16|160|24|184|15|160|24|160|19.2|1",
                                        "69201|1101|4|40|6|46|15|40|6|40|4.8|1",
                                        "69601|1102|10|100|15|115|15|100|15|100|12|1"}));
  });
}

TEST_F(ItensGravacaoTest, AFlaggedRowsQuantityWinsAndAnUnflaggedRowWithoutOneStopsTheBooking) {
  TDet contado;
  TDet conferido;
  conferido.qCom = "12.0000";
  conferido.vProd = "20.00";
  conferido.icms = Icms("20.00", "2.40");
  TDet vazio;
  vazio.cProd = "PRD-2";
  vazio.qCom = "0.0000";
  Aprende("PRD-2", kBucha);
  AbreNFe({contado, conferido, vazio}, [&](TJanela& j) {
    Aplica(j);
    Agrupa(j, 1);
    // Without a quantity the booking stops, and nothing of it stays.
    Importa(j);
    EXPECT_EQ(Erro(),
              "Erro ao importar nota 69601 - Atenção! Existem itens sem quantidade "
              "informada!\r\nPara gravar o item é necessário que a quantidade esteja "
              "preenchida! Por Favor Verifique os itens!");
    EXPECT_EQ(Itens(j, "CODIGO_MATERIAL"), std::vector<std::string>{});
    // Flagged, it passes: the item is the counted quantity of the whole value.
    Agrupa(j, 2);
    Grava(j);
    EXPECT_EQ(Erro(), "");
    EXPECT_EQ(
        Itens(j,
              "CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_CONVERSAO, VALOR_UNITARIO,"
              " VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, BASE_CALCULO_ICMS, VALOR_ICMS_NFE"),
        (std::vector<std::string>{"69201|12|12|10|10|120|120|14.4", "69601|0|0|100|0|100|100|12"}));
  });
}

TEST_F(ItensGravacaoTest, TheMappingIsLearnedUnderItsCategoryAndReadBackByTheNextDocument) {
  // The material's default unit: no booking changes its factor.
  Exec(
      "UPDATE ZELTA_MAT.CONVERSAO_UNIDADE SET UNIDADE_DEFAULT = 1 WHERE CODIGO_MATERIAL = :M"
      " AND UNIDADE_MEDIDA_CONVERSAO = 'CX'",
      {{"M", kParafuso}});
  TDet letras;  // letters and digits; a PIS situation other than the COFINS one
  letras.cProd = "AB-123";
  letras.uCom = "CX";
  letras.ipi = "<IPINT><CST>2</CST></IPINT>";
  letras.cofins = "<COFINSNT><CST>02</CST></COFINSNT>";
  TDet semDigitos;  // no IPI, PIS or COFINS group
  semDigitos.cProd = "XYZ";
  semDigitos.pis = semDigitos.cofins = "";
  TDet pecas;
  pecas.uCom = "PC";
  TDet caixas;
  caixas.uCom = "CX";
  const std::vector<TDet> itens = {letras, semDigitos, pecas, caixas};
  // The clerk completes what the category does not know yet.
  auto completa = [&](TJanela& j) {
    for (auto [linha, material, fator, ipi] : {std::tuple{0, kArruela, "10", "000"},
                                               {1, kBucha, "", "049"},
                                               {2, 0, "0.5", "000"},
                                               {3, 0, "10", "000"}}) {
      if (material) Digita(j, linha, "ProdutoPara", std::to_string(material));
      if (*fator) Digita(j, linha, "FatorConversao", fator);
      Digita(j, linha, "CfopPara", "1102");
      Digita(j, linha, "IcmsPara", "000");
      Digita(j, linha, "IpiPara", ipi);
      Digita(j, linha, "CofinsPara", "50");
    }
  };
  auto aprendido = [&] {
    std::vector<std::string> r = Linhas(
        "SELECT CODIGO_MATERIAL, CODIGO_MATERIAL_FORNECEDOR, CODIGO_UNIDADE_MEDIDA, DESCRICAO"
        " FROM ZELTA_MAT.MATERIAL_FORNECEDOR WHERE CODIGO_FORNECEDOR = :F"
        " AND CODIGO_MATERIAL IN (:A, :B, :C) ORDER BY 1",
        {{"F", kMesmoEstado}, {"A", kParafuso}, {"B", kBucha}, {"C", kArruela}});
    for (const char* t :
         {"ZELTA_MAT.DEPARA_NATUREZA_OPERACAO", "ZELTA_MAT.DEPARA_SITUACAO_TRIBUTARIA",
          "ZELTA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI", "ZELTA_MAT.DEPARA_ST_PIS_COFINS"})
      for (const std::string& l : Linhas(std::string("SELECT * FROM ") + t +
                                             " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C ORDER BY 3",
                                         {{"C", kSemDePara}}))
        r.push_back(t + std::string(" ") + l.substr(l.find('|') + 1));
    for (const std::string& l :
         Linhas("SELECT CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, CODIGO_UNIDADE_MEDIDA, FATOR,"
                " UNIDADE_DEFAULT FROM ZELTA_MAT.CONVERSAO_UNIDADE WHERE CODIGO_MATERIAL IN"
                " (:A, :B, :C) ORDER BY 1, 2",
                {{"A", kParafuso}, {"B", kBucha}, {"C", kArruela}}))
      r.push_back(l);
    return r;
  };
  const std::string deParaCompra =
      Linhas("SELECT COUNT(*) FROM ZELTA_MAT.DEPARA_NATUREZA_OPERACAO").front();
  AbreNFe(itens, [&](TJanela& j) {
    Aplica(j, kSemDePara);
    completa(j);
    // The category typed again after the mapping: what was learned belongs to the first one.
    Aplica(j, kCompra);
    Grava(j);
    EXPECT_EQ(Erro(), "");
  });
  const std::vector<std::string> esperado = {
      "69201|PRD-1|-|-", "69602|123|UN|ARRUELA LISA",
      "ZELTA_MAT.DEPARA_NATUREZA_OPERACAO 69602|5102|1102",
      "ZELTA_MAT.DEPARA_SITUACAO_TRIBUTARIA 69602|000|000",
      // The item without an IPI group under the key it is read by, and the code padded.
      "ZELTA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI 69602|000|049",
      "ZELTA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI 69602|002|000",
      // Under the COFINS situation; the item without one teaches nothing.
      "ZELTA_MAT.DEPARA_ST_PIS_COFINS 69602|01|50", "ZELTA_MAT.DEPARA_ST_PIS_COFINS 69602|02|50",
      "69201|CX|UN|12|1", "69201|PC|UN|0.5|0", "69201|UN|UN|1|0", "69601|UN|UN|1|0",
      "69602|CX|UN|10|0", "69602|UN|UN|1|0"};
  EXPECT_EQ(aprendido(), esperado);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ZELTA_MAT.DEPARA_NATUREZA_OPERACAO").front(),
            std::to_string(std::stoi(deParaCompra) + 1));

  // The next document of the supplier is mapped from what was learned, and booking it again
  // changes nothing.
  AbreNFe(
      itens,
      [&](TJanela& j) {
        Aplica(j, kSemDePara);
        std::vector<std::string> mapa;
        data::TMemoryTable& t = *j.RxMemoryData;
        for (t.First(); !t.Eof(); t.Next())
          mapa.push_back(t.FieldByName("ProdutoPara")->AsString() + "|" +
                         t.FieldByName("CfopPara")->AsString() + "|" +
                         t.FieldByName("IcmsPara")->AsString() + "|" +
                         t.FieldByName("IpiPara")->AsString() + "|" +
                         t.FieldByName("CofinsPara")->AsString());
        // A learned product without an IPI group takes its latest booked item's IPI; a code
        // of letters and digits is found again by its digits.
        EXPECT_EQ(mapa,
                  (std::vector<std::string>{"69602|1102|000|000|50", "|1102|000|049|",
                                            "69201|1102|000|000|50", "69201|1102|000|000|50"}));
        completa(j);
        Grava(j);
        EXPECT_EQ(Erro(), "");
      },
      69602);
  EXPECT_EQ(aprendido(), esperado);
}

TEST_F(ItensGravacaoTest, EachItemIsCreditedAsItsSituationsSay) {
  // The demo's ICMS situation "010" is taxed with substitution.
  Exec(
      "INSERT INTO ZELTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, OPERACAO,"
      " CODIGO_TIPO_TRIBUTACAO) VALUES ('099', 'OUTRAS ENTRADAS DO FORNECEDOR', 'E', 2)");
  TDet tributado;
  tributado.ipi = Ipi("50", "100.00", "10.00", "10.00");
  TDet isento = tributado;
  isento.CFOP = "5101";
  // Without ICMS or IPI base in the document: the computed one, freight and expenses in it.
  TDet calculado = tributado;
  calculado.icms =
      "<ICMS10><orig>0</orig><CST>10</CST><pICMS>12.00</pICMS><vICMS>11.00</vICMS>"
      "</ICMS10>";
  calculado.ipi = "<IPITrib><CST>50</CST><pIPI>10.00</pIPI><vIPI>9.90</vIPI></IPITrib>";
  calculado.pis = "<PISAliq><CST>01</CST><pPIS>1.65</pPIS></PISAliq>";
  calculado.extras = "<vFrete>5.00</vFrete><vDesc>1.00</vDesc><vOutro>2.00</vOutro>";
  AbreNFe({tributado, isento, calculado}, [&](TJanela& j) {
    Aplica(j);
    for (auto [linha, icms, ipi, pisCofins] :
         {std::tuple{1, "040", "049", "73"}, {2, "010", "099", "70"}}) {
      Digita(j, linha, "IcmsPara", icms);
      Digita(j, linha, "IpiPara", ipi);
      Digita(j, linha, "CofinsPara", pisCofins);
    }
    // The situation left the table after the clerk chose it: an unknown IPI code is credited.
    Exec("DELETE FROM ZELTA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = '099'");
    Grava(j);
    EXPECT_EQ(Erro(), "");
    EXPECT_EQ(
        Itens(j,
              "CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA,"
              " SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS,"
              " SITUACAO_TRIBUTARIA_COFINS, SITUACAO_TRIBUTARIA_ICMS,"
              " CODIGO_TIPO_CREDITO, CODIGO_BASE_CREDITO"),
        (std::vector<std::string>{"1102|000|000|50|50|-|101|01", "1101|040|049|73|73|-|101|02",
                                  "1102|010|099|70|70|-|101|01"}));
    EXPECT_EQ(
        Itens(j,
              "VALOR_MERCADORIA, VALOR_TOTAL, VALOR_FRETE, DESPESAS_ACESSORIAS,"
              " VALOR_DESCONTO_ITEM, CREDITA_ICMS, CREDITA_ICMS_ST, ICMS,"
              " ALIQUOTA_ICMS_NFE, BASE_CALCULO_ICMS, VALOR_ICMS_NFE"),
        (std::vector<std::string>{"100|110|0|0|0|1|0|12|12|100|12", "100|110|0|0|0|0|0|0|0|100|0",
                                  "99|108.9|5|2|1|1|1|12|12|106|11"}));
    EXPECT_EQ(
        Itens(j,
              "VALOR_IPI, CREDITA_IPI, IPI, ALIQUOTA_IPI_NFE, BASE_CALCULO_IPI,"
              " VALOR_IPI_NFE"),
        (std::vector<std::string>{"10|1|10|10|100|10", "10|0|10|0|0|10", "9.9|1|10|10|106|10.6"}));
    EXPECT_EQ(Itens(j,
                    "CREDITA_PIS, CREDITA_COFINS, ALIQUOTA_PIS, ALIQUOTA_PERCENTUAL_PIS,"
                    " ALIQUOTA_COFINS, BASE_CALCULO_PIS, BASE_CALCULO_COFINS, VALOR_PIS_NFE,"
                    " VALOR_COFINS_NFE, LIBERADO_VALOR_ICMS_NFE, ID_PARAMETRO_IMP_ENT_ICMS"),
              // The third document gave no PIS base: mapped to the demo's situation 50, whose
              // rate it takes by default, it took the net value, and kept it under 70.
              (std::vector<std::string>{"1|1|1.65|1.65|7.6|110|100|1.82|7.6|1|-",
                                        "0|0|0|0|0|110|100|0|0|1|-",
                                        "0|0|0|0|0|110.9|100|0|0|1|-"}));
  });
}

TEST_F(ItensGravacaoTest, AFreightBillsItemHasTheNoteTotalAsItsIcmsBase) {
  Exec(
      "INSERT INTO ZELTA_MAT.DEPARA_NATUREZA_OPERACAO (ID_DEPARA_NATUREZA_OPERACAO,"
      " SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_NATUREZA_OPERACAO_DE, CODIGO_NATUREZA_OPERACAO_PARA)"
      " VALUES (69699, :C, '5353', '1352')",
      {{"C", kCompra}});
  Mostra([&](TJanela& j) {
    Aplica(j);
    Digita(j, 0, "ProdutoPara", std::to_string(kParafuso));
    Digita(j, 0, "IcmsPara", "000");
    Digita(j, 0, "CofinsPara", "50");
    Grava(j);
    EXPECT_EQ(Erro(), "");
    EXPECT_EQ(Itens(j,
                    "CODIGO_MATERIAL, CODIGO_NATUREZA_OPERACAO, QUANTIDADE, VALOR_MERCADORIA,"
                    " BASE_CALCULO_ICMS, ALIQUOTA_ICMS_NFE, VALOR_ICMS_NFE,"
                    " SITUACAO_TRIBUTARIA_IPI, CREDITA_IPI, BASE_CALCULO_IPI"),
              (std::vector<std::string>{"69201|1352|1|250|250|12|24|049|0|0"}));
  });
  xmlteste::TCTe cte;
  cte.numero = 69651;
  cte.fats = {"250.00"};
  cte.vTPrest = cte.vComp = "250.00";
  std::string xml = cte.Texto();
  xml.insert(xml.find("<infCTeNorm>"),
             "<imp><ICMS><ICMS00><CST>00</CST><vBC>200.00</vBC><pICMS>12.00</pICMS>"
             "<vICMS>24.00</vICMS></ICMS00></ICMS></imp>");
  xml = hostdb::AssinaDocumentoFornecedorDemo(xml);
  EXPECT_TRUE(testsupport::ImportaCTeArquivo(dono.get(), xml, 1).mostrada);
}

TEST_F(ItensGravacaoTest, DistributionRowsAreWrittenAndAWarehouseWithoutStockStopsEverything) {
  constexpr int kConta = 69641;
  Exec(
      "INSERT INTO ZELTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA,"
      " DESCRICAO) VALUES (:C, 1, :C, 'MANUTENÇÃO DE MÁQUINAS')",
      {{"C", kConta}});
  Exec("INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (:C, 'MANUTENÇÃO')",
       {{"C", kConta}});
  Exec("INSERT INTO ZELTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (:C, 'OFICINA')",
       {{"C", kConta}});
  // The screws go to direct application; the washers may also enter warehouse 69204.
  Exec("UPDATE ZELTA_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = :M",
       {{"M", kParafuso}});
  Exec("INSERT INTO ZELTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO) VALUES (:M, 69204)",
       {{"M", kArruela}});
  TDet arruela;
  arruela.cProd = "AR-9";
  AbreNFe({TDet{}, arruela}, [&](TJanela& j) {
    Aplica(j);
    Digita(j, 1, "ProdutoPara", std::to_string(kArruela));
    auto distribuicao = [&j](const std::string& campo, const std::string& texto) {
      vcl::TcxGridDBTableView* v = j.viewDistribuicao;
      int coluna = -1;
      for (int i = 0; i < v->VisibleColumnCount(); ++i)
        if (v->VisibleColumns(i)->FieldName == campo) coluna = i;
      ASSERT_GE(coluna, 0) << campo;
      vcl::Application->Dispatch(v, [&] { v->UserEditCell(v->FocusedRow(), coluna, texto); });
    };
    j.cxGrid1DBBandedTableView1->UserClickCell(0, Coluna(j, "ProdutoPara"));
    ASSERT_TRUE(j.GBDistribuicao->Visible());
    vcl::UserClick(j.BIncluirDistribuicao);
    distribuicao("CodigoContaContabil", std::to_string(kConta));
    distribuicao("CodigoObjetoCusto", std::to_string(kConta));
    distribuicao("Valor", "60");
    // A row as a preparation leaves it: neither warehouse nor cost object.
    data::TMemoryTable& d = *j.RxMDistribuicaoCusto;
    d.Append();
    d.FieldByName("ProdutoPara")->SetAsString(std::to_string(kParafuso));
    d.FieldByName("id_item")->SetAsInteger(1);
    d.FieldByName("CodigoContaContabil")->SetAsFloat(kConta);
    d.FieldByName("Valor")->SetAsFloat(40);
    d.Post();

    // A warehouse the washers have no stock in: the clerk is told, and nothing stays.
    Digita(j, 1, "CodigoAlmoxarifado", "69202");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "ATENÇÃO: O almoxarifado 69202 não está permitido para o material/produto "
                    "69602!\r\nVerifique no Cadastro de Materiais, aba Estoque, os almoxarifados "
                    "permitidos.");
    Importa(j);
    EXPECT_EQ(Erro(), "Erro ao importar nota 69601 - Operação interrompida.");
    EXPECT_EQ(Itens(j, "CODIGO_MATERIAL"), std::vector<std::string>{});
    const std::string aprendido =
        "SELECT CODIGO_MATERIAL_FORNECEDOR FROM ZELTA_MAT.MATERIAL_FORNECEDOR"
        " WHERE CODIGO_MATERIAL = :M";
    EXPECT_EQ(Linhas(aprendido, {{"M", kArruela}}), std::vector<std::string>{});

    Digita(j, 1, "CodigoAlmoxarifado", "69204");
    Grava(j);
    EXPECT_EQ(Erro(), "");
    EXPECT_EQ(Itens(j, "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, APLICACAO_DIRETA"),
              (std::vector<std::string>{"69201|69201|1", "69602|69204|0"}));
    // Without a warehouse of its own the row takes the last grouped item's.
    EXPECT_EQ(Linhas("SELECT CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_OBJETO_CUSTO,"
                     " CODIGO_EMPENHO, VALOR FROM ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"
                     " WHERE SEQUENCIAL_NOTA_ENTRADA = :N ORDER BY VALOR DESC",
                     {{"N", j.SequencialNotaEntrada}}),
              (std::vector<std::string>{"69201|69201|69641|69641|60", "69201|69204|-|69641|40"}));
    EXPECT_EQ(Linhas(aprendido, {{"M", kArruela}}), std::vector<std::string>{"9"});
  });
}

TEST_F(ItensGravacaoTest, UnderTheAutomaticRulesAnItemKeepsItsRulesAndIsLeftToBeReleased) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET INICIO_IMPOSTO_ENTRADA_AUTO = :D", {{"D", Hoje() - 30}});
  Exec(
      "INSERT INTO ZELTA_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS,"
      " SEQUENCIAL_CATEGORIA_ENTRADA, UF_ORIGEM, UF_DESTINO, DATA_INICIAL,"
      " CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, ALIQUOTA_REDUCAO,"
      " FORMATO_ICMS_ST_RETIDO) VALUES (69611, :C, 'RS', 'RS', :D, 1102, '020', 17, 41.18, 2)",
      {{"C", kCompra}, {"D", Hoje() - 30}});
  Exec(
      "INSERT INTO ZELTA_FIS.PARAMETRO_IMP_ENT_IPI (ID_PARAMETRO_IMP_ENT_IPI,"
      " SEQUENCIAL_CATEGORIA_ENTRADA, DATA_INICIAL, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA)"
      " VALUES (69612, :C, :D, '049', 0)",
      {{"C", kCompra}, {"D", Hoje() - 30}});
  Exec(
      "INSERT INTO ZELTA_FIS.PARAMETRO_IMP_ENT_PISCOFINS (ID_PARAMETRO_IMP_ENT_PISCOFINS,"
      " SEQUENCIAL_CATEGORIA_ENTRADA, DATA_INICIAL, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_PIS,"
      " ALIQUOTA_COFINS) VALUES (69613, :C, :D, '50', 1.65, 7.6)",
      {{"C", kCompra}, {"D", Hoje() - 30}});
  AbreNFe({TDet{}}, [&](TJanela& j) {
    Aplica(j);
    Grava(j);
    EXPECT_EQ(Erro(), "");
    EXPECT_TRUE(j.btnVisualizaRegrasImpostos->Visible());
    EXPECT_EQ(Itens(j,
                    "CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ICMS, REDUCAO_ICMS,"
                    " BASE_CALCULO_ICMS, SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS,"
                    " VALOR_PIS_NFE, VALOR_COFINS_NFE, FORMATO_ICMS_ST_RETIDO"),
              (std::vector<std::string>{"1102|020|17|41.18|100|049|50|1.65|7.6|2"}));
    EXPECT_EQ(Itens(j,
                    "ID_PARAMETRO_IMP_ENT_ICMS, ID_PARAMETRO_IMP_ENT_IPI,"
                    " ID_PARAMETRO_IMP_ENT_PISCOFINS, LIBERADO_VALOR_ICMS_NFE,"
                    " LIBERADO_VALOR_IPI_NFE, LIBERADO_VALOR_ISS"),
              (std::vector<std::string>{"69611|69612|69613|0|0|0"}));
  });
}

// A CFOP the category's mapping gives that the company does not take: the clerk is told which
// item and which code, that cell waits for the clerk, and the items after it still load.
TEST_F(ItensGravacaoTest, AMappedCfopTheCompanyRefusesNamesItsItemAndTheRestStillLoad) {
  DeParaDaCategoria(69690, kCompra, "CFOP", "5949", "1999");
  TDet recusado;
  recusado.cProd = "PRD-2";
  recusado.CFOP = "5949";
  TDet depois;
  depois.cProd = "PRD-3";
  AbreNFe({TDet{}, recusado, depois}, [&](TJanela& j) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "CFOP Inválido, ou não cadastrado!\r Item 2: PRD-2 - ITEM PRD-2\r CFOP: 1999");
    Aplica(j);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(Erro(), "");
    std::map<std::string, std::string> cfops;
    data::TMemoryTable& t = *j.RxMemoryData;
    for (t.First(); !t.Eof(); t.Next())
      cfops[t.FieldByName("ProdutoDe")->AsString()] = t.FieldByName("CfopPara")->AsString();
    EXPECT_EQ(cfops, (std::map<std::string, std::string>{
                         {"PRD-1", "1102"}, {"PRD-2", ""}, {"PRD-3", "1102"}}));
    testsupport::Screenshot(j, "importacao_xml_cfop_recusado");
    // The clerk completes the cell the mapping left.
    ASSERT_TRUE(t.Locate("ProdutoDe", rtl::Variant(std::string("PRD-2"))));
    const int linha = j.cxGrid1DBBandedTableView1->FocusedRow();
    Digita(j, linha, "CfopPara", "1102");
    EXPECT_EQ(t.FieldByName("CfopPara")->AsString(), "1102");
  });
}

}  // namespace
