// The item rules of the XML import: the entry CFOP's direction, the CFOP and tax-code checks
// with the rates they bring, the ICMS reduction, the remittance note, the tax buttons under the
// automatic rules, and what an item takes of its material (units, factor, quantities,
// warehouse, direct application) with the walk over every item and the booking's unit check.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/search/U_PesquisaGlobal5.h"
#include "inbound/import/RegrasItemImportacaoXml.h"
#include "platform/rtl/Exceptions.h"
#include "tests/inbound/import/ItensImportacaoFixture.h"

namespace {

using namespace importacaoxml;

constexpr const char* kDentro =
    " está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para "
    "utilização Dentro do Estado! Por favor, verifique!";
constexpr const char* kFora =
    " está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para "
    "utilização Fora do Estado! Por favor, verifique!";
constexpr const char* kExportacao =
    " está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para "
    "utilização em Exportação! Por favor, verifique!";

using RegrasItemImportacaoXml = ItensImportacaoTest;

TEST_F(RegrasItemImportacaoXml, TheEntryCfopMustGoTheDocumentsWay) {
  struct Caso {
    const char* nome;
    const char* tipo;
    std::int64_t fornecedor;
    const char* cfopDe;
    const char* cfopPara;
    int interestadual;
    int categoria;
    std::string cauda;  // empty: accepted
  };
  const std::vector<Caso> casos = {
      {"5102 -> 1102", "NFe", kMesmoEstado, "5102", "1102", 0, 0, ""},
      {"5102 -> 2102", "NFe", kMesmoEstado, "5102", "2102", 0, 0, kDentro},
      {"6101 -> 2101", "NFe", kMesmoEstado, "6101", "2101", 0, 0, ""},
      {"6101 -> 1101", "NFe", kMesmoEstado, "6101", "1101", 0, 0, kFora},
      {"7101 -> 3101", "NFe", kOutroEstado, "7101", "3101", 0, 0, ""},
      {"7101 -> 2101", "NFe", kOutroEstado, "7101", "2101", 0, 0, kExportacao},
      {"1102 has no rule", "NFe", kOutroEstado, "1102", "2102", 0, 0, ""},
      {"no supplier CFOP", "NFe", kMesmoEstado, "", "2102", 0, 0, ""},
      {"CT-e in the state -> 1352", "CTe", kMesmoEstado, "5352", "1352", 0, 0, ""},
      {"CT-e in the state -> 2352", "CTe", kMesmoEstado, "5352", "2352", 0, 0, kDentro},
      {"CT-e in the state, exception", "CTe", kMesmoEstado, "5352", "2352", 1, kCategoriaExcecao,
       ""},
      {"CT-e from outside -> 1352", "CTe", kOutroEstado, "6352", "1352", 0, 0, kFora},
      {"CT-e from outside -> 2352", "CTe", kOutroEstado, "6352", "2352", 0, 0, ""},
      {"CT-e from outside, exception", "CTe", kOutroEstado, "6352", "1352", 1, kCategoriaExcecao,
       ""},
      {"exception row but no interstate flag", "CTe", kOutroEstado, "6352", "1352", 0,
       kCategoriaExcecao, kFora},
      {"interstate flag, category without row", "CTe", kOutroEstado, "6352", "1352", 1, 887901,
       kFora},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    ContextoItem c = Contexto(caso.fornecedor, caso.tipo);
    c.vPermiteTrasporteInterestadual = caso.interestadual;
    c.categoriaEntrada = caso.categoria ? std::to_string(caso.categoria) : "";
    const std::string esperado =
        caso.cauda.empty() ? ""
                           : std::string("4711 - O CFOP informado ") + caso.cfopPara + caso.cauda;
    EXPECT_EQ(MensagemDirecaoCfop(c, caso.cfopDe, caso.cfopPara), esperado);
    if (esperado.empty()) {
      EXPECT_NO_THROW(validaCfopEntrada(c, caso.cfopDe, caso.cfopPara));
    } else {
      try {
        validaCfopEntrada(c, caso.cfopDe, caso.cfopPara);
        ADD_FAILURE() << "accepted";
      } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), esperado);
      }
    }
  }
}

TEST_F(RegrasItemImportacaoXml, ATypedCfopIsCheckedOnceTheDocumentIsRead) {
  ContextoItem c = Contexto();
  // Among the candidates, or empty: accepted.
  EXPECT_FALSE(ValidaCfopPara(c, "5102", "1102"));
  EXPECT_FALSE(ValidaCfopPara(c, "5102", ""));
  // Of the wrong direction: the direction message, raised.
  Recusa r = ValidaCfopPara(c, "5102", "2102");
  EXPECT_EQ(r.forma, FormaRecusa::Erro);
  EXPECT_EQ(r.texto, std::string("4711 - O CFOP informado 2102") + kDentro);
  // Of the right direction but no entry nature.
  r = ValidaCfopPara(c, "5102", "1999");
  EXPECT_EQ(r.forma, FormaRecusa::Aviso);
  EXPECT_EQ(r.texto, "CFOP Inválido, ou não cadastrado!");
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "CFOP Inválido, ou não cadastrado!");
  EXPECT_THROW(AplicaRecusa(r), rtl::EAbort);
  // A supplier CFOP without restriction: the supplier's state decides.
  EXPECT_EQ(ValidaCfopPara(Contexto(kOutroEstado), "1102", "1102").forma, FormaRecusa::Aviso);
  EXPECT_FALSE(ValidaCfopPara(Contexto(kOutroEstado), "1102", "2102"));
  // Before the document is read nothing is checked.
  c.Confere = false;
  EXPECT_FALSE(ValidaCfopPara(c, "5102", "2102"));
}

TEST_F(RegrasItemImportacaoXml, TaxCodesAreCheckedAndBringTheirRatesAndColumns) {
  ContextoItem c = Contexto();
  ItemImportacao item;
  struct Caso {
    Imposto imposto;
    const char* codigo;
    const char* texto;  // empty: accepted
    const char* titulo;
  };
  for (const Caso& caso : {Caso{Imposto::Icms, "020", "", ""},
                           {Imposto::Icms, "120", "ICMS inválido.", "ICMS"},
                           {Imposto::Ipi, "000", "", ""},
                           {Imposto::Ipi, "050", "IPI inválido.", "IPI"},
                           {Imposto::PisCofins, "50", "", ""},
                           {Imposto::PisCofins, "01", "PIS/Cofins inválido.", "PIS/Cofins"},
                           {Imposto::PisCofins, "", "", ""}}) {
    SCOPED_TRACE(caso.codigo);
    const Recusa r = ValidaSituacaoImposto(caso.imposto, c, caso.codigo, item);
    EXPECT_EQ(r.texto, caso.texto);
    EXPECT_EQ(r.titulo, caso.titulo);
    EXPECT_EQ(r.forma, *caso.texto ? FormaRecusa::Informacao : FormaRecusa::Nenhuma);
  }
  // The default PIS/COFINS rates: the non-cumulative one, else the cumulative one; the base
  // taken from the net value when it was 0.
  Exec(
      "UPDATE ZELTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SET ALIQ_PIS_NAO_CUMULATIVO = 1.65,"
      " ALIQ_PIS_CUMULATIVO = NULL, ALIQ_COFINS_NAO_CUMULATIVO = NULL,"
      " ALIQ_COFINS_CUMULATIVO = 3 WHERE CODIGO_SITUACAO_PIS_COFINS = '50'");
  item.ProdutoValorLiquido = 250;
  item.BaseCalculoCofins = 100;
  EXPECT_FALSE(ValidaSituacaoImposto(Imposto::PisCofins, c, "50", item));
  EXPECT_DOUBLE_EQ(item.AliquotaPis, 1.65);
  EXPECT_DOUBLE_EQ(item.AliquotaCofins, 3);
  EXPECT_DOUBLE_EQ(item.BaseCalculoPIS, 250);
  EXPECT_DOUBLE_EQ(item.BaseCalculoCofins, 100);
  // A taxed situation without rates brings none; an untaxed one brings 0.
  item.AliquotaPis = 7;
  EXPECT_FALSE(ValidaSituacaoImposto(Imposto::PisCofins, c, "73", item));
  EXPECT_DOUBLE_EQ(item.AliquotaPis, 7);
  EXPECT_FALSE(ValidaSituacaoImposto(Imposto::PisCofins, c, "70", item));
  EXPECT_DOUBLE_EQ(item.AliquotaPis, 0);

  // NF-e: the rate column locks and the document's rate stays.
  item.AliquotaIcms = 12;
  item.IcmsPara = "040";
  EXPECT_EQ(MudancaSituacaoImposto(Imposto::Icms, c, item), false);
  EXPECT_DOUBLE_EQ(item.AliquotaIcms, 12);
  // CT-e: an untaxed situation zeroes and locks, a taxed one unlocks.
  ContextoItem cte = Contexto(kMesmoEstado, "CTe");
  EXPECT_EQ(MudancaSituacaoImposto(Imposto::Icms, cte, item), false);
  EXPECT_DOUBLE_EQ(item.AliquotaIcms, 0);
  item.IcmsPara = "000";
  item.AliquotaIcms = 12;
  EXPECT_EQ(MudancaSituacaoImposto(Imposto::Icms, cte, item), true);
  EXPECT_DOUBLE_EQ(item.AliquotaIcms, 12);
  // PIS/COFINS: the mapping's default rates keep both columns open.
  item.CofinsPara = "70";
  item.AliquotaPis = item.AliquotaCofins = 1;
  EXPECT_EQ(MudancaSituacaoImposto(Imposto::PisCofins, c, item), false);
  c.permiteAlterarAliqPISCOFINS = true;
  EXPECT_EQ(MudancaSituacaoImposto(Imposto::PisCofins, c, item), true);
  EXPECT_DOUBLE_EQ(item.AliquotaPis, 1);
  // The IPI rule waits for the reading.
  c.Confere = false;
  EXPECT_EQ(MudancaSituacaoImposto(Imposto::Ipi, c, item), std::nullopt);
  // Nothing is checked before the reading either.
  EXPECT_FALSE(ValidaSituacaoImposto(Imposto::Icms, c, "120", item));
  // A new row's rates.
  ItemImportacao novo;
  novo.AliquotaIcmsST = 4;
  NovoItem(novo);
  EXPECT_DOUBLE_EQ(novo.AliquotaIcmsST, 0);
}

TEST_F(RegrasItemImportacaoXml, TheReductionGoesOnlyWithIcms020Or070) {
  struct Caso {
    const char* icms;
    bool aceita;
  };
  for (const Caso& caso :
       {Caso{"000", false}, {"", false}, {"020", true}, {"070", true}, {"120", false}}) {
    SCOPED_TRACE(caso.icms);
    ItemImportacao item;
    item.IcmsPara = caso.icms;
    item.ReducaoIcms = 5;
    const Recusa r = ValidaReducaoIcms(Contexto(), 5, item);
    EXPECT_EQ(!r, caso.aceita);
    if (caso.aceita) continue;
    EXPECT_EQ(r.forma, FormaRecusa::ErroDialogo);
    EXPECT_EQ(r.texto,
              "Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!");
    EXPECT_EQ(r.colunaFoco, "IcmsPara");
    EXPECT_TRUE(item.ReducaoIcms.IsNull());
  }
  // Clearing is always accepted; unattended, the refusal is raised.
  ItemImportacao item;
  item.IcmsPara = "000";
  EXPECT_FALSE(ValidaReducaoIcms(Contexto(), rtl::Variant(), item));
  ContextoItem automatica = Contexto();
  automatica.ImportacaoAutomatica = true;
  const Recusa r = ValidaReducaoIcms(automatica, 5, item);
  EXPECT_EQ(r.forma, FormaRecusa::Erro);
  EXPECT_THROW(AplicaRecusa(r), rtl::Exception);
}

TEST_F(RegrasItemImportacaoXml, UnderAutomaticTaxRulesTheTaxButtonsDoNothing) {
  ContextoItem c = Contexto();
  c.vImpostoEntradaAutomatico = true;
  c.ProdutoPara = "69201";
  for (int kind : {psCfop, psIcms, psIpi, psCofins}) {
    const EscolhaPesquisa e = BotaoPesquisaItem(kind, c);
    EXPECT_TRUE(e.inerte) << kind;
    EXPECT_EQ(e.valor, "");
  }
  // The warehouse button still offers its list.
  dialogos.Modal("", [](vcl::TForm& form) {
    auto& f = dynamic_cast<TF_PesquisaGlobal5&>(form);
    vcl::UserClick(f.B_OK);
  });
  const EscolhaPesquisa almox = BotaoPesquisaItem(psAlmoxarifado, c);
  EXPECT_FALSE(almox.inerte);
  EXPECT_EQ(almox.valor, "69201");
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(RegrasItemImportacaoXml, AProductBringsItsUnitsFactorQuantitiesAndWarehouse) {
  struct Caso {
    const char* unidadeDocumento;
    double quantidade;
    const char* unidade;
    double fator;
    double convertida;
  };
  for (const Caso& caso : {Caso{"cx", 10, "CX", 12, 120.000},
                           {"PC", 3, "PC", 0.3333, 1.000},
                           {"KG", 5, "UN", 1, 5.000}}) {
    SCOPED_TRACE(caso.unidadeDocumento);
    ItemImportacao item;
    item.ProdutoPara = "69201";
    item.UnidadeMedida = caso.unidadeDocumento;
    item.ProdutoQtde = caso.quantidade;
    EXPECT_FALSE(MudancaProduto(Contexto(), item));
    EXPECT_EQ(item.DescricaoProdutoPara, "PARAFUSO SEXTAVADO");
    EXPECT_EQ(item.UnidadeEstoque, "UN");
    EXPECT_EQ(item.UnidadeMaterial, caso.unidade);
    EXPECT_DOUBLE_EQ(item.FatorConversao.AsFloat(), caso.fator);
    EXPECT_DOUBLE_EQ(item.QuantidadeCompra.AsFloat(), caso.quantidade);
    EXPECT_DOUBLE_EQ(item.QuantidadeConvertida.AsFloat(), caso.convertida);
    EXPECT_DOUBLE_EQ(item.CodigoAlmoxarifado.AsFloat(), 69201);
    EXPECT_EQ(item.AplicacaoDireta.AsInteger(), 0);
    EXPECT_FALSE(PainelDistribuicaoVisivel(item));
  }
  // Changing the product leaves the item's taxes alone; clearing it leaves the rest as it was.
  ItemImportacao tributado;
  tributado.ProdutoPara = "69201";
  tributado.UnidadeMedida = "CX";
  tributado.ProdutoQtde = 1;
  tributado.CfopPara = "1102";
  tributado.IcmsPara = "020";
  tributado.AliquotaIcms = 12;
  EXPECT_FALSE(MudancaProduto(Contexto(), tributado));
  tributado.ProdutoPara = "69203";
  EXPECT_FALSE(MudancaProduto(Contexto(), tributado));
  EXPECT_EQ(tributado.CfopPara, "1102");
  EXPECT_EQ(tributado.IcmsPara, "020");
  EXPECT_DOUBLE_EQ(tributado.AliquotaIcms, 12);
  tributado.ProdutoPara.clear();
  EXPECT_FALSE(MudancaProduto(Contexto(), tributado));
  EXPECT_EQ(tributado.DescricaoProdutoPara, "LUVA DE MALHA");
  EXPECT_DOUBLE_EQ(tributado.CodigoAlmoxarifado.AsFloat(), 69204);
  EXPECT_EQ(tributado.AplicacaoDireta.AsInteger(), 1);

  // A factor typed by hand recomputes both quantities.
  ItemImportacao item;
  item.ProdutoQtde = 4;
  item.FatorConversao = 2.5;
  MudancaFatorConversao(item);
  EXPECT_DOUBLE_EQ(item.QuantidadeCompra.AsFloat(), 4);
  EXPECT_DOUBLE_EQ(item.QuantidadeConvertida.AsFloat(), 10);

  // Kept in another company's warehouse: the company's lowest-coded one holding stock.
  ItemImportacao luva;
  luva.ProdutoPara = "69203";
  luva.UnidadeMedida = "UN";
  luva.ProdutoQtde = 2;
  EXPECT_FALSE(MudancaProduto(Contexto(), luva));
  EXPECT_DOUBLE_EQ(luva.CodigoAlmoxarifado.AsFloat(), 69204);
  EXPECT_EQ(luva.AplicacaoDireta.AsInteger(), 1);
  EXPECT_TRUE(PainelDistribuicaoVisivel(luva));
  EXPECT_EQ(FiltroDistribuicao(luva.ProdutoPara), "ProdutoPara = 69203");
  // The filter keeps the product's rows of a distribution table whose product is text.
  data::TMemoryTable distribuicao;
  distribuicao.FieldDefs().Add("ProdutoPara", data::ftString, 20);
  distribuicao.CreateDataSet();
  for (const char* produto : {"69203", "69201", "69203"}) {
    distribuicao.Append();
    distribuicao.FieldByName("ProdutoPara")->SetAsString(produto);
    distribuicao.Post();
  }
  distribuicao.SetFilter(FiltroDistribuicao(luva.ProdutoPara));
  distribuicao.SetFiltered(true);
  EXPECT_EQ(distribuicao.RecordCount(), 2);
}

TEST_F(RegrasItemImportacaoXml, ARuleTakesTheItemRowAndWritesBackOnlyWhatItChanged) {
  data::TMemoryTable itens;
  for (const char* nome : {"ProdutoPara", "DescricaoProdutoPara", "UnidadeMedida",
                           "UnidadeMaterial", "UnidadeEstoque", "CfopPara"})
    itens.FieldDefs().Add(nome, data::ftString, 20);
  // BaseCalculoPIS stays empty: read as 0, it is not written back as one.
  for (const char* nome : {"ProdutoQtde", "FatorConversao", "QuantidadeCompra",
                           "QuantidadeConvertida", "CodigoAlmoxarifado", "BaseCalculoPIS"})
    itens.FieldDefs().Add(nome, data::ftFloat);
  itens.FieldDefs().Add("AplicacaoDireta", data::ftInteger);
  itens.CreateDataSet();
  itens.Append();
  itens.FieldByName("ProdutoPara")->SetAsString("69201");
  itens.FieldByName("UnidadeMedida")->SetAsString("cx");
  itens.FieldByName("ProdutoQtde")->SetAsFloat(10);
  itens.FieldByName("CfopPara")->SetAsString("1102");
  itens.Post();
  std::vector<std::string> atribuidos;
  for (data::TField* f : itens.Fields())
    f->OnChange = [&](data::TField& campo) { atribuidos.push_back(campo.FieldName()); };

  ItemImportacao item = LeItem(itens);
  EXPECT_EQ(item.ProdutoPara, "69201");
  EXPECT_DOUBLE_EQ(item.ProdutoQtde, 10);
  EXPECT_TRUE(item.FatorConversao.IsNull());
  EXPECT_FALSE(MudancaProduto(Contexto(), item));
  GravaItem(item, itens);
  EXPECT_EQ(itens.State(), data::dsEdit);
  itens.Post();
  std::sort(atribuidos.begin(), atribuidos.end());
  EXPECT_EQ(atribuidos,
            (std::vector<std::string>{
                "AplicacaoDireta", "CodigoAlmoxarifado", "DescricaoProdutoPara", "FatorConversao",
                "QuantidadeCompra", "QuantidadeConvertida", "UnidadeEstoque", "UnidadeMaterial"}));
  EXPECT_EQ(itens.FieldByName("UnidadeMaterial")->AsString(), "CX");
  EXPECT_DOUBLE_EQ(itens.FieldByName("QuantidadeConvertida")->AsFloat(), 120);
  EXPECT_EQ(itens.FieldByName("CfopPara")->AsString(), "1102");
  EXPECT_TRUE(itens.FieldByName("BaseCalculoPIS")->IsNull());
  // Nothing changed: nothing assigned, the row stays as it is.
  atribuidos.clear();
  GravaItem(LeItem(itens), itens);
  EXPECT_TRUE(atribuidos.empty());
  EXPECT_EQ(itens.State(), data::dsBrowse);
}

TEST_F(RegrasItemImportacaoXml, ABlockedProductOrAnUnknownUnitIsRefused) {
  ItemImportacao item;
  item.ProdutoPara = "69202";
  item.DescricaoProdutoPara = "ANTERIOR";
  item.UnidadeMedida = "UN";
  Recusa r = MudancaProduto(Contexto(), item);
  EXPECT_EQ(r.forma, FormaRecusa::Erro);
  EXPECT_EQ(r.texto, "Material não existe ou está bloqueado!");
  EXPECT_EQ(item.ProdutoPara, "");
  EXPECT_EQ(item.DescricaoProdutoPara, "");
  item.ProdutoPara = "99999999";
  EXPECT_EQ(MudancaProduto(Contexto(), item).texto, "Material não existe ou está bloqueado!");

  // A unit typed into "Und" that the material does not convert to.
  r = ValidaUnidadeMaterial("69201", "KG");
  EXPECT_EQ(r.forma, FormaRecusa::Informacao);
  EXPECT_EQ(r.texto, "Unidade de Medida não cadastrada para este material!");
  EXPECT_EQ(r.titulo, "Atenção");
  EXPECT_FALSE(ValidaUnidadeMaterial("69201", "CX"));
  dialogos.Expect(vcl::DialogKind::MessageBox, vcl::mrOk,
                  "Unidade de Medida não cadastrada para este material!");
  EXPECT_THROW(AplicaRecusa(r), rtl::EAbort);
  ASSERT_FALSE(dialogos.Shown().empty());
  EXPECT_EQ(dialogos.Shown().back().caption, "Atenção");

  // The booking's check: the unit must be registered, whatever its case.
  EXPECT_NO_THROW(validaUnidadeMedida("cx"));
  try {
    validaUnidadeMedida("ZZ");
    ADD_FAILURE() << "accepted";
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Unidade de Medida informada não existe! Por Favor verifique!");
  }
}

TEST_F(RegrasItemImportacaoXml, TheWalkRereadsEveryProductAndClearsTheBlockedOnes) {
  std::vector<ItemImportacao> itens(4);
  itens[0].ProdutoPara = "69201";
  itens[0].UnidadeMedida = "CX";
  itens[0].ProdutoQtde = 2;
  itens[1].ProdutoPara = "69202";  // blocked
  itens[1].DescricaoProdutoPara = "ARRUELA";
  itens[3].ProdutoPara = "69203";
  itens[3].UnidadeMedida = "UN";
  itens[3].CodigoAlmoxarifado = 69203;
  // The current row without a product: nothing happens.
  ResultadoRevalidacao r = revalidaProdutos(Contexto(), itens, 2);
  EXPECT_TRUE(r.limpos.empty());
  EXPECT_EQ(itens[1].ProdutoPara, "69202");

  dialogos.Expect(vcl::DialogKind::MessageBox, vcl::mrOk, "Material não existe ou está bloqueado!");
  r = revalidaProdutos(Contexto(), itens, 0);
  EXPECT_EQ(r.limpos, (std::vector<size_t>{1}));
  EXPECT_EQ(itens[1].ProdutoPara, "");
  EXPECT_EQ(itens[1].DescricaoProdutoPara, "");
  EXPECT_EQ(dialogos.Shown().back().caption, "Material");
  EXPECT_DOUBLE_EQ(itens[0].QuantidadeConvertida.AsFloat(), 24);
  // The warehouse chosen for the company replaces the other company's; the flag follows.
  EXPECT_DOUBLE_EQ(itens[3].CodigoAlmoxarifado.AsFloat(), 69204);
  EXPECT_EQ(r.distribuir, (std::vector<size_t>{3}));

  // A bulletin the category asks for: a product outside its items is cleared too.
  NoBoletim(69201, 69203);
  ContextoItem comBoletim = Contexto();
  comBoletim.solicita_boletim_ocorrencia = 1;
  comBoletim.idBoletimOcorrencia = 69201;
  dialogos.Expect(vcl::DialogKind::MessageBox, vcl::mrOk, "Material não existe ou está bloqueado!");
  r = revalidaProdutos(comBoletim, itens, 3);
  EXPECT_EQ(r.limpos, (std::vector<size_t>{0}));
  EXPECT_EQ(itens[0].ProdutoPara, "");
  EXPECT_EQ(itens[3].ProdutoPara, "69203");
  EXPECT_EQ(itens[3].DescricaoProdutoPara, "LUVA DE MALHA");

  // Unattended, a blocked product stops the walk with the error.
  itens[0].ProdutoPara = "69201";
  itens[1].ProdutoPara = "69202";
  ContextoItem automatica = Contexto();
  automatica.ImportacaoAutomatica = true;
  try {
    revalidaProdutos(automatica, itens, 0);
    ADD_FAILURE() << "accepted";
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Material não existe ou está bloqueado!");
  }
}

TEST_F(RegrasItemImportacaoXml, LinkedOrdersDecideTheDirectApplication) {
  // Order 2026/69210 of the supplier: material 69201 on a direct-application request.
  Exec(
      "INSERT INTO ZELTA_MAT.ORDEM_COMPRA (SEQUENCIAL_ORDEM_COMPRA, CODIGO_EMPRESA,"
      " NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, CODIGO_FORNECEDOR, NUMERO_PROCESSO, ANO_PROCESSO)"
      " VALUES (69210, 1, 69210, 2026, :F, 69210, 2026)",
      {{"F", kMesmoEstado}});
  Exec(
      "INSERT INTO ZELTA_MAT.ITEM_COMPRA (SEQUENCIAL_ITEM_COMPRA, SEQUENCIAL_ORDEM_COMPRA,"
      " CODIGO_MATERIAL, TIPO_APLICACAO) VALUES (69210, 69210, 69201, 'A')");
  Exec(
      "INSERT INTO ZELTA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, TIPO,"
      " CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, NUMERO_PROCESSO, ANO_PROCESSO)"
      " VALUES (69210, 69210, 2, 69205, 69201, 69210, 2026)");
  ContextoItem c = Contexto();
  c.ordensCompra = {"2026/69210"};
  // The request's kind and warehouse.
  DestinoItem d = AlmoxarifadoAplicacao(c, "69201", false);
  EXPECT_EQ(d.aplicacaoDireta, 1);
  EXPECT_DOUBLE_EQ(d.almoxarifado, 69205);
  // A direct order: the order item's application, the material's warehouse.
  c.ordemCompraDireta = 1;
  d = AlmoxarifadoAplicacao(c, "69201", false);
  EXPECT_EQ(d.aplicacaoDireta, 1);
  EXPECT_DOUBLE_EQ(d.almoxarifado, 69201);
  // A material outside the orders: its own.
  c.ordemCompraDireta = 0;
  d = AlmoxarifadoAplicacao(c, "69203", false);
  EXPECT_EQ(d.aplicacaoDireta, 1);
  EXPECT_DOUBLE_EQ(d.almoxarifado, 69203);
  // The product button: the request of kind 2 turns the material's 0 into 1.
  EXPECT_EQ(AplicacaoDiretaMaterial("69201"), 0);
  EXPECT_EQ(AplicacaoDiretaBotaoProduto(c, "69201"), 1);
  c.ordensCompra.clear();
  EXPECT_EQ(AplicacaoDiretaBotaoProduto(c, "69201"), 0);
}

TEST_F(RegrasItemImportacaoXml, ARemittanceNoteMustBeTheSuppliersStorageRemittance) {
  // Storage remittances to the supplier's entity: 69201 issued with the material, 69202 not
  // issued, 69203 of an ordinary category, 69204 issued the day before 69201.
  Exec(
      "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA,"
      " REMESSA_ARMAZENAGEM) VALUES (69201, 'REMESSA ARMAZÉM', 1, 1)");
  Exec(
      "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, ATIVO)"
      " VALUES (69201, 8887001, 'FRIGOMAQ EQUIPAMENTOS INDUSTRIAIS LTDA', 1)");
  Exec(
      "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
      " CODIGO_MATERIAL, ATIVO) VALUES (69201, 'P69201', 'PARAFUSO', 69201, 1)");
  for (auto [chave, situacao, categoria, diasAntes] : {std::tuple{69201, "I", 69201, 0},
                                                       {69202, "C", 69201, 0},
                                                       {69203, "I", 1, 0},
                                                       {69204, "I", 69201, 1}}) {
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
        " SITUACAO, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, DATA_SAIDA)"
        " VALUES (:S, 1, :S, :SI, 69201, :C, TRUNC(SYSDATE) - :D)",
        {{"S", chave}, {"SI", situacao}, {"C", categoria}, {"D", diasAntes}});
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
        " SEQUENCIAL_PRODUTO) VALUES (:S, :S, 69201)",
        {{"S", chave}});
  }
  ContextoItem c = Contexto();
  ItemImportacao item;
  item.ProdutoPara = "69201";
  EXPECT_FALSE(ValidaNotaRemessa(c, 69201, item));
  EXPECT_EQ(item.SequencialNotaSaida.AsInteger(), 69201);
  c.ProdutoPara = "69201";
  const Oferta o = Abre(MontaPesquisa(psNotaRemessa, c));
  EXPECT_EQ(o.colunas, (std::vector<std::string>{"Nota Saída", "Data Saída"}));
  EXPECT_EQ(DaFaixa(o.Coluna(0)), (std::vector<std::string>{"69204", "69201"}));
  struct Caso {
    const char* nome;
    int nota;
    std::int64_t fornecedor;
    const char* produto;
  };
  for (const Caso& caso : {Caso{"not issued", 69202, kMesmoEstado, "69201"},
                           {"not a storage remittance", 69203, kMesmoEstado, "69201"},
                           {"another supplier's entity", 69201, kOutroEstado, "69201"},
                           {"without the item's product", 69201, kMesmoEstado, "69203"}}) {
    SCOPED_TRACE(caso.nome);
    ContextoItem outro = Contexto(caso.fornecedor);
    item.ProdutoPara = caso.produto;
    item.SequencialNotaSaida = 1;
    const Recusa r = ValidaNotaRemessa(outro, caso.nota, item);
    EXPECT_EQ(r.texto, "Nota Remessa inválido ou não localizada.");
    EXPECT_EQ(r.titulo, "Nota Remessa");
    EXPECT_TRUE(item.SequencialNotaSaida.IsNull());
  }
  item.SequencialNotaSaida = 1;
  EXPECT_FALSE(ValidaNotaRemessa(c, rtl::Variant(), item));
  EXPECT_TRUE(item.SequencialNotaSaida.IsNull());
}

}  // namespace
