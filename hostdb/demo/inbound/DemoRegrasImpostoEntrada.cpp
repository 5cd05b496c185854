#include "hostdb/demo/inbound/DemoRegrasImpostoEntrada.h"

#include <string>
#include <utility>
#include <vector>

#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

bool Existe(data::TDatabase& db, const std::string& sql, Binds binds) {
  return Scalar(db, sql, binds).AsInteger() > 0;
}

// ICMS situations: taxed (1) or not (2), and deferred.
void SituacaoIcms(data::TDatabase& db, const char* codigo, const char* descricao, int tipo,
                  int diferimento) {
  if (!Existe(db,
              "SELECT COUNT(*) FROM ZELTA_FIS.SITUACAO_TRIBUTARIA"
              " WHERE CODIGO_SITUACAO_TRIBUTARIA = :C",
              {{"C", codigo}}))
    Exec(db,
         "INSERT INTO ZELTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO,"
         " DIFERIMENTO) VALUES (:C, :D, :DF)",
         {{"C", codigo}, {"D", descricao}, {"DF", diferimento}});
  Exec(db,
       "UPDATE ZELTA_FIS.SITUACAO_TRIBUTARIA SET CODIGO_TIPO_TRIBUTACAO = :T,"
       " DIFERIMENTO = NVL(DIFERIMENTO, :DF), CODIGO_TIPO_DIFERIMENTO = :TD"
       " WHERE CODIGO_SITUACAO_TRIBUTARIA = :C",
       {{"C", codigo}, {"T", tipo}, {"DF", diferimento}, {"TD", diferimento ? 1 : 0}});
}

void Cfop(data::TDatabase& db, int codigo, const char* tipo, const char* descricao,
          const char* operacao) {
  if (!Existe(db,
              "SELECT COUNT(*) FROM ZELTA_MAT.NATUREZA_OPERACAO"
              " WHERE CODIGO_NATUREZA_OPERACAO = :C",
              {{"C", codigo}}))
    Exec(db,
         "INSERT INTO ZELTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, TIPO_NATUREZA,"
         " DESCRICAO) VALUES (:C, :T, :D)",
         {{"C", codigo}, {"T", tipo}, {"D", descricao}});
  Exec(db,
       "UPDATE ZELTA_MAT.NATUREZA_OPERACAO SET OPERACAO = :O WHERE CODIGO_NATUREZA_OPERACAO = :C"
       " AND OPERACAO IS NULL",
       {{"C", codigo}, {"O", operacao}});
  // The name the tax lines and the item window show beside the nature, kept equal to the
  // description the item grid reads.
  Exec(db,
       "UPDATE ZELTA_MAT.NATUREZA_OPERACAO SET NOME = DESCRICAO WHERE CODIGO_NATUREZA_OPERACAO = :C"
       " AND NOME IS NULL",
       {{"C", codigo}});
}

// Situation 50 gives the credit's rates of each regime (non-cumulative 1,65 % and 7,6 %,
// cumulative 0,65 % and 3 %) and takes the credit off the average cost, as an item of a
// credited purchase is typed on the host.
void CreditoPisCofins50(data::TDatabase& db) {
  Exec(db,
       "UPDATE ZELTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SET INCIDE_CUSTO_MEDIO = 1,"
       " ALIQ_PIS_NAO_CUMULATIVO = 1.65, ALIQ_COFINS_NAO_CUMULATIVO = 7.6,"
       " ALIQ_PIS_CUMULATIVO = 0.65, ALIQ_COFINS_CUMULATIVO = 3"
       " WHERE CODIGO_SITUACAO_PIS_COFINS = '50'");
}

// The gloves of the general rules are kept in the entry warehouse, so a clerk types them on an
// item of the demo's purchases.
void GuardaMaterialRegraGeral(data::TDatabase& db) {
  Exec(db,
       "INSERT INTO ZELTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO)"
       " VALUES (:M, :A, 1)",
       {{"M", kMaterialRegraGeralDemo}, {"A", kAlmoxarifadoEntradaDemo}});
}

// Situation 020 is the one of a reduced base: an item of it asks for its reduction rate.
void ReducaoBase020(data::TDatabase& db) {
  Exec(db,
       "UPDATE ZELTA_FIS.SITUACAO_TRIBUTARIA SET CODIGO_TIPO_REDUCAO = 1"
       " WHERE CODIGO_SITUACAO_TRIBUTARIA = '020'");
}

}  // namespace

void CriaRegrasImpostoEntradaDemo(data::TDatabase& db) {
  const rtl::TDateTime hoje = rtl::DateOf(db.Now());

  // The tax situations an inbound item is entered with.
  SituacaoIcms(db, "000", "TRIBUTADA INTEGRALMENTE", 1, 0);
  SituacaoIcms(db, "020", "COM REDUÇÃO DE BASE DE CÁLCULO", 1, 0);
  SituacaoIcms(db, "040", "ISENTA", 2, 0);
  SituacaoIcms(db, "051", "DIFERIMENTO", 1, 1);
  SituacaoIcms(db, "060", "ICMS COBRADO ANTERIORMENTE POR SUBSTITUIÇÃO TRIBUTÁRIA", 2, 0);
  SituacaoIcms(db, "090", "OUTRAS", 2, 0);
  ReducaoBase020(db);
  struct {
    const char* codigo;
    const char* descricao;
    const char* operacao;
    int tipo;
    int aliquotaZero;
  } const ipi[] = {
      {"000", "ENTRADA COM RECUPERAÇÃO DE CRÉDITO", "E", 1, 0},
      {"001", "ENTRADA TRIBUTADA COM ALÍQUOTA ZERO", "E", 1, 1},
      {"002", "ENTRADA ISENTA", "E", 2, 0},
      {"003", "ENTRADA NÃO TRIBUTADA", "E", 2, 0},
      {"049", "OUTRAS ENTRADAS", "E", 2, 0},
      {"050", "SAÍDA TRIBUTADA", "S", 1, 0},
  };
  for (const auto& s : ipi)
    Exec(db,
         "INSERT INTO ZELTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO,"
         " OPERACAO, CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO) VALUES (:C, :D, :O, :T, :Z)",
         {{"C", s.codigo},
          {"D", s.descricao},
          {"O", s.operacao},
          {"T", s.tipo},
          {"Z", s.aliquotaZero}});
  struct {
    const char* codigo;
    const char* descricao;
    const char* operacao;
    int tipo;
    int aliquotaZero;
    int pessoaFisica;
  } const piscofins[] = {
      {"50", "OPERAÇÃO COM DIREITO A CRÉDITO - RECEITA TRIBUTADA NO MERCADO INTERNO", "E", 1, 0, 0},
      {"70", "OPERAÇÃO DE AQUISIÇÃO SEM DIREITO A CRÉDITO", "E", 2, 0, 1},
      {"73", "OPERAÇÃO DE AQUISIÇÃO A ALÍQUOTA ZERO", "E", 1, 1, 1},
      {"98", "OUTRAS OPERAÇÕES DE ENTRADA", "E", 3, 0, 1},
      {"01", "OPERAÇÃO TRIBUTÁVEL COM ALÍQUOTA BÁSICA", "S", 1, 0, 1},
  };
  for (const auto& s : piscofins)
    Exec(db,
         "INSERT INTO ZELTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS,"
         " DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO,"
         " PERMITE_PESSOA_FISICA) VALUES (:C, :D, :O, :T, :Z, :PF)",
         {{"C", s.codigo},
          {"D", s.descricao},
          {"O", s.operacao},
          {"T", s.tipo},
          {"Z", s.aliquotaZero},
          {"PF", s.pessoaFisica}});
  CreditoPisCofins50(db);

  // The retained-ST formats an item without ST credit is given.
  const std::pair<int, const char*> formatos[] = {
      {1, "ICMS ST RETIDO ANTERIORMENTE PELO SUBSTITUTO"},
      {2, "ICMS ST RECOLHIDO PELO DESTINATÁRIO NA ENTRADA"},
      {3, "ICMS ST SEM DESTAQUE NO DOCUMENTO"}};
  for (const auto& [codigo, descricao] : formatos)
    if (!Existe(db, "SELECT COUNT(*) FROM ZELTA_FIS.FORMATO_ICMS_ST_RETIDO WHERE CODIGO = :C",
                {{"C", codigo}}))
      Exec(db, "INSERT INTO ZELTA_FIS.FORMATO_ICMS_ST_RETIDO (CODIGO, DESCRICAO) VALUES (:C, :D)",
           {{"C", codigo}, {"D", descricao}});

  // Entry CFOPs (and a sale, which an item may not take) with the credits they allow, by kind:
  // "DE" inside the company's state, "FE" from another state, "EI" from abroad.
  Cfop(db, 1101, "DE", "COMPRA PARA INDUSTRIALIZAÇÃO", "E");
  Cfop(db, 1102, "DE", "COMPRA PARA COMERCIALIZAÇÃO", "E");
  Cfop(db, 1352, "DE", "AQUISIÇÃO DE SERVIÇO DE TRANSPORTE", "E");
  Cfop(db, 1933, "DE", "AQUISIÇÃO DE SERVIÇO TRIBUTADO PELO ISSQN", "E");
  Cfop(db, 2101, "FE", "COMPRA PARA INDUSTRIALIZAÇÃO DE OUTRO ESTADO", "E");
  Cfop(db, 2102, "FE", "COMPRA PARA COMERCIALIZAÇÃO DE OUTRO ESTADO", "E");
  Cfop(db, 2352, "FE", "AQUISIÇÃO DE SERVIÇO DE TRANSPORTE DE OUTRO ESTADO", "E");
  // The return of the Manaus client's goods.
  Cfop(db, 2202, "FE", "DEVOLUÇÃO DE VENDA DE MERCADORIA ADQUIRIDA DE TERCEIROS", "E");
  Cfop(db, 3101, "EI", "COMPRA PARA INDUSTRIALIZAÇÃO DO EXTERIOR", "E");
  Cfop(db, 3102, "EI", "COMPRA PARA COMERCIALIZAÇÃO DO EXTERIOR", "E");
  Cfop(db, 5101, "VE", "VENDA DE PRODUCAO DO ESTABELECIMENTO", "S");
  const std::pair<const char*, const char*> bases[] = {
      {"01", "AQUISIÇÃO DE BENS PARA REVENDA"},
      {"02", "AQUISIÇÃO DE BENS UTILIZADOS COMO INSUMO"},
      {"03", "AQUISIÇÃO DE SERVIÇOS UTILIZADOS COMO INSUMO"},
      {"12", "DEVOLUÇÃO DE VENDAS SUJEITAS À INCIDÊNCIA NÃO-CUMULATIVA"},
      {"13", "OUTRAS OPERAÇÕES COM DIREITO A CRÉDITO"},
      {"14", "ATIVIDADE DE TRANSPORTE DE CARGAS - SUBCONTRATAÇÃO"}};
  for (const auto& [codigo, descricao] : bases)
    Exec(db,
         "INSERT INTO ZELTA_FIS.BASE_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO)"
         " VALUES (:C, :D)",
         {{"C", codigo}, {"D", descricao}});
  const std::pair<const char*, const char*> tipos[] = {
      {"101", "ALÍQUOTA BÁSICA - MERCADO INTERNO TRIBUTADO"},
      {"106", "CRÉDITO PRESUMIDO DA AGROINDÚSTRIA - MERCADO INTERNO TRIBUTADO"}};
  for (const auto& [codigo, descricao] : tipos)
    Exec(db,
         "INSERT INTO ZELTA_FIS.TIPO_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO)"
         " VALUES (:C, :D)",
         {{"C", codigo}, {"D", descricao}});
  // Each entry CFOP an item may take allows a base and a type: the item window gives an item
  // the smallest of them and its save refuses any other. 1152, 1202 and 1906 are made with
  // their notes.
  struct {
    int cfop;
    std::vector<const char*> bases, tipos;
  } const creditos[] = {
      {1101, {"02"}, {"101", "106"}}, {2101, {"02"}, {"101", "106"}},
      {2102, {"02"}, {"101", "106"}}, {3101, {"02"}, {"101", "106"}},
      {3102, {"02"}, {"101", "106"}}, {1102, {"01"}, {"101"}},
      {1152, {"01"}, {"101"}},        {1202, {"12"}, {"101"}},
      {2202, {"12"}, {"101"}},
      {1352, {"14"}, {"101"}},        {2352, {"14"}, {"101"}},
      {1906, {"13"}, {"101"}},        {1933, {"03"}, {"101"}},
  };
  for (const auto& c : creditos) {
    for (const char* b : c.bases)
      Exec(db,
           "INSERT INTO ZELTA_FIS.BASE_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO,"
           " CODIGO_BASE_CREDITO) VALUES (:C, :B)",
           {{"C", c.cfop}, {"B", b}});
    for (const char* t : c.tipos)
      Exec(db,
           "INSERT INTO ZELTA_FIS.TIPO_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO,"
           " CODIGO_TIPO_CREDITO) VALUES (:C, :T)",
           {{"C", c.cfop}, {"T", t}});
  }

  // Two materials: corrugated boxes, whose NCM has rules of its own, and gloves.
  Exec(db,
       "INSERT INTO ZELTA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_CLASSIFICACAO,"
       " CODIGO_NCM) VALUES (:I, '48191000', '4819.10.00')",
       {{"I", kClassificacaoRegraNcmDemo}});
  Exec(db,
       "INSERT INTO ZELTA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_CLASSIFICACAO,"
       " CODIGO_NCM) VALUES (:I, '40151900', '4015.19.00')",
       {{"I", kClassificacaoRegraGeralDemo}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA,"
       " ID_CLASSIFICACAO_FISCAL) VALUES (:M, 'CAIXA DE PAPELÃO ONDULADO 60X40X30', 'UN', :C)",
       {{"M", kMaterialRegraNcmDemo}, {"C", kClassificacaoRegraNcmDemo}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA,"
       " ID_CLASSIFICACAO_FISCAL) VALUES (:M, 'LUVA NITRÍLICA DESCARTÁVEL', 'CX', :C)",
       {{"M", kMaterialRegraGeralDemo}, {"C", kClassificacaoRegraGeralDemo}});
  GuardaMaterialRegraGeral(db);

  // A manufacturer of São Paulo; double-base DIFAL unless a rule says otherwise.
  const std::string cnpj = CnpjComDigitos("312345670001");
  Exec(db,
       "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ,"
       " UF, ATIVA, TIPO_ENTIDADE) VALUES (:I, :C, 'PAPELÃO PAULISTA INDÚSTRIA DE EMBALAGENS"
       " LTDA', 'J', :D, 'SP', 1, 'J')",
       {{"I", 8000000 + kFornecedorSpRegraDemo}, {"C", kFornecedorSpRegraDemo}, {"D", cnpj}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, NOME_FANTASIA, CGC, UF,"
       " SITUACAO, ID_ENTIDADE, TIPO_PESSOA, NATUREZA_ESTABELECIMENTO, FORMA_CALCULO_DIFAL)"
       " VALUES (:C, 'PAPELÃO PAULISTA INDÚSTRIA DE EMBALAGENS LTDA', 'PAPELÃO PAULISTA', :D,"
       " 'SP', 'A', :E, 'J', 2, 'D')",
       {{"C", kFornecedorSpRegraDemo}, {"D", cnpj}, {"E", 8000000 + kFornecedorSpRegraDemo}});

  const rtl::Variant uf = Scalar(db, "SELECT UF FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
  const std::string ufEmpresa = uf.IsNull() ? std::string("RS") : uf.AsString();
  const rtl::TDateTime inicio = hoje - 30;

  // ICMS rules of the purchase category.
  struct {
    std::int64_t id;
    const char* ufOrigem;
    rtl::Variant natureza, classificacao;
    rtl::Variant dataInicial, dataFinal;
    int cfop;
    const char* cst;
    double aliquota, reducao, origem, interno, diferencial;
    rtl::Variant difal;
  } const icms[] = {
      {kRegraIcmsGeralDemo, "RS", {}, {}, inicio, {}, 1101, "000", 12, 0, 0, 0, 0, {}},
      {kRegraIcmsNcmDemo,
       "RS",
       {},
       kClassificacaoRegraNcmDemo,
       inicio,
       {},
       1101,
       "020",
       12,
       33.33,
       0,
       0,
       0,
       {}},
      {kRegraIcmsFabricanteDemo, "RS", 2, {}, inicio, {}, 1101, "051", 12, 0, 0, 0, 0, {}},
      {kRegraIcmsEncerradaDemo,
       "RS",
       {},
       {},
       hoje - 400,
       hoje - 31,
       1101,
       "000",
       17,
       0,
       0,
       0,
       0,
       {}},
      {kRegraIcmsFuturaDemo, "RS", {}, {}, hoje + 1, {}, 1101, "000", 18, 0, 0, 0, 0, {}},
      {kRegraIcmsInterestadualDemo,
       "SP",
       {},
       {},
       inicio,
       {},
       2101,
       "000",
       7,
       0,
       7,
       17,
       10,
       std::string("D")},
  };
  for (const auto& r : icms)
    Exec(db,
         "INSERT INTO ZELTA_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS,"
         " SEQUENCIAL_CATEGORIA_ENTRADA, UF_ORIGEM, UF_DESTINO, NATUREZA_ESTABELECIMENTO,"
         " ENQUADRAMENTO_ESTABELECIMENTO, DATA_INICIAL, DATA_FINAL, CODIGO_NATUREZA_OPERACAO,"
         " CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, ALIQUOTA_REDUCAO, PERC_ST_INTERNO, PERC_ST_MVA,"
         " PERC_ST_REDUCAO, ALIQUOTA_DIFERIMENTO, USUARIO_CRIACAO, DATA_CRIACAO,"
         " ID_CLASSIFICACAO_FISCAL, ALIQUOTA_DIFERENCIAL, CREDITA_ICMS, CREDITA_ICMS_ST,"
         " CREDITA_DIFERENCIAL_ALIQUOTA, ALIQUOTA_ORIGEM, ALIQUOTA_ICMS_INTERNO,"
         " DIFAL_FORMA_CALCULO) VALUES (:I, :CAT, :UO, :UD, :N, NULL, :DI, :DF, :CFOP, :CST, :A,"
         " :R, 0, 0, 0, :DIF, 'FISCAL', :CRIA, :CF, :DAL, 1, 0, :CDA, :AO, :AI, :FD)",
         {{"I", r.id},
          {"CAT", kCategoriaCompraDemo},
          {"UO", r.ufOrigem},
          {"UD", ufEmpresa},
          {"N", r.natureza},
          {"DI", r.dataInicial},
          {"DF", r.dataFinal},
          {"CFOP", r.cfop},
          {"CST", r.cst},
          {"A", r.aliquota},
          {"R", r.reducao},
          {"DIF", std::string(r.cst) == "051" ? 33.33 : 0.0},
          {"CRIA", inicio - 1},
          {"CF", r.classificacao},
          {"DAL", r.diferencial},
          {"CDA", r.diferencial > 0 ? 1 : 0},
          {"AO", r.origem},
          {"AI", r.interno},
          {"FD", r.difal}});

  // IPI: none for the category, 5 % from the supplier of the NCM, 3.25 % from anyone else.
  const std::int64_t entidadeFornecedor = 8000000 + kFornecedorEntradaDemo;
  struct {
    std::int64_t id;
    rtl::Variant classificacao, entidade;
    const char* cst;
    double aliquota;
  } const ipiRegras[] = {
      {kRegraIpiGeralDemo, {}, {}, "003", 0},
      {kRegraIpiNcmFornecedorDemo, kClassificacaoRegraNcmDemo, entidadeFornecedor, "000", 5},
      {kRegraIpiNcmDemo, kClassificacaoRegraNcmDemo, {}, "000", 3.25},
  };
  for (const auto& r : ipiRegras)
    Exec(db,
         "INSERT INTO ZELTA_FIS.PARAMETRO_IMP_ENT_IPI (ID_PARAMETRO_IMP_ENT_IPI,"
         " SEQUENCIAL_CATEGORIA_ENTRADA, ID_ENTIDADE, DATA_INICIAL, CODIGO_SITUACAO_TRIBUTARIA,"
         " ALIQUOTA, USUARIO_CRIACAO, DATA_CRIACAO, ID_CLASSIFICACAO_FISCAL, CREDITA_IPI,"
         " DEBITA_IPI) VALUES (:I, :CAT, :E, :DI, :CST, :A, 'FISCAL', :CRIA, :CF, :CR, 0)",
         {{"I", r.id},
          {"CAT", kCategoriaCompraDemo},
          {"E", r.entidade},
          {"DI", inicio},
          {"CST", r.cst},
          {"A", r.aliquota},
          {"CRIA", inicio - 1},
          {"CF", r.classificacao},
          {"CR", r.aliquota > 0 ? 1 : 0}});

  // PIS/COFINS: no credit in general; a legal person's boxes give credit; the NCM otherwise at
  // a zero rate.
  struct {
    std::int64_t id;
    rtl::Variant classificacao, enquadramento;
    const char* cst;
    double pis, cofins;
    rtl::Variant base, tipo;
  } const pisRegras[] = {
      {kRegraPisCofinsGeralDemo, {}, {}, "70", 0, 0, {}, {}},
      {kRegraPisCofinsNcmJuridicaDemo, kClassificacaoRegraNcmDemo, 1, "50", 1.65, 7.6,
       std::string("02"), std::string("101")},
      {kRegraPisCofinsNcmDemo, kClassificacaoRegraNcmDemo, {}, "73", 0, 0, {}, {}},
  };
  for (const auto& r : pisRegras)
    Exec(db,
         "INSERT INTO ZELTA_FIS.PARAMETRO_IMP_ENT_PISCOFINS (ID_PARAMETRO_IMP_ENT_PISCOFINS,"
         " SEQUENCIAL_CATEGORIA_ENTRADA, ENQUADRAMENTO_ESTABELECIMENTO, ID_ENTIDADE,"
         " DATA_INICIAL, CODIGO_BASE_CREDITO, CODIGO_TIPO_CREDITO, CODIGO_SITUACAO_TRIBUTARIA,"
         " ALIQUOTA_PIS, ALIQUOTA_COFINS, CREDITO_PRESUMIDO, USUARIO_CRIACAO, DATA_CRIACAO,"
         " ID_CLASSIFICACAO_FISCAL, CREDITA_PIS, CREDITA_COFINS) VALUES (:I, :CAT, :EQ, NULL,"
         " :DI, :BC, :TC, :CST, :P, :C, 0, 'FISCAL', :CRIA, :CF, :CR, :CR)",
         {{"I", r.id},
          {"CAT", kCategoriaCompraDemo},
          {"EQ", r.enquadramento},
          {"DI", inicio},
          {"BC", r.base},
          {"TC", r.tipo},
          {"CST", r.cst},
          {"P", r.pis},
          {"C", r.cofins},
          {"CRIA", inicio - 1},
          {"CF", r.classificacao},
          {"CR", r.pis > 0 ? 1 : 0}});

  // A carrier's CT-e of the state under the freight category.
  Exec(db,
       "INSERT INTO ZELTA_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS,"
       " SEQUENCIAL_CATEGORIA_ENTRADA, UF_ORIGEM, UF_DESTINO, DATA_INICIAL,"
       " CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, ALIQUOTA_REDUCAO,"
       " PERC_ST_INTERNO, PERC_ST_MVA, PERC_ST_REDUCAO, ALIQUOTA_DIFERIMENTO, USUARIO_CRIACAO,"
       " DATA_CRIACAO, CREDITA_ICMS, CREDITA_ICMS_ST) VALUES (:I, :CAT, 'RS', :UD, :DI, 1352,"
       " '000', 12, 0, 0, 0, 0, 0, 'FISCAL', :CRIA, 1, 0)",
       {{"I", kRegraIcmsFreteDemo},
        {"CAT", kCategoriaFreteDemo},
        {"UD", ufEmpresa},
        {"DI", inicio},
        {"CRIA", inicio - 1}});
  Exec(db,
       "INSERT INTO ZELTA_FIS.PARAMETRO_IMP_ENT_IPI (ID_PARAMETRO_IMP_ENT_IPI,"
       " SEQUENCIAL_CATEGORIA_ENTRADA, DATA_INICIAL, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA,"
       " USUARIO_CRIACAO, DATA_CRIACAO, CREDITA_IPI, DEBITA_IPI) VALUES (:I, :CAT, :DI, '003', 0,"
       " 'FISCAL', :CRIA, 0, 0)",
       {{"I", kRegraIpiFreteDemo}, {"CAT", kCategoriaFreteDemo}, {"DI", inicio}, {"CRIA", inicio - 1}});
  Exec(db,
       "INSERT INTO ZELTA_FIS.PARAMETRO_IMP_ENT_PISCOFINS (ID_PARAMETRO_IMP_ENT_PISCOFINS,"
       " SEQUENCIAL_CATEGORIA_ENTRADA, DATA_INICIAL, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_PIS,"
       " ALIQUOTA_COFINS, CREDITO_PRESUMIDO, USUARIO_CRIACAO, DATA_CRIACAO, CREDITA_PIS,"
       " CREDITA_COFINS) VALUES (:I, :CAT, :DI, '70', 0, 0, 0, 'FISCAL', :CRIA, 0, 0)",
       {{"I", kRegraPisCofinsFreteDemo},
        {"CAT", kCategoriaFreteDemo},
        {"DI", inicio},
        {"CRIA", inicio - 1}});

  // The purchase notes' items took the category's general rules (CFOP 1101, ICMS 12 %).
  Exec(db,
       "UPDATE ZELTA_MAT.ITEM_ENTRADA SET ID_PARAMETRO_IMP_ENT_ICMS = :I,"
       " ID_PARAMETRO_IMP_ENT_IPI = :P, ID_PARAMETRO_IMP_ENT_PISCOFINS = :C"
       " WHERE CODIGO_NATUREZA_OPERACAO = 1101 AND SEQUENCIAL_NOTA_ENTRADA IN (SELECT"
       " SEQUENCIAL_NOTA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA"
       " = :CAT)",
       {{"I", kRegraIcmsGeralDemo},
        {"P", kRegraIpiGeralDemo},
        {"C", kRegraPisCofinsGeralDemo},
        {"CAT", kCategoriaCompraDemo}});
}

void RegrasGeraisCategoriaDemo(data::TDatabase& db, std::int64_t categoria, std::int64_t id) {
  struct {
    const char* tabela;
    const char* chave;
    std::int64_t geral;
  } const regras[] = {
      {"ZELTA_FIS.PARAMETRO_IMP_ENT_ICMS", "ID_PARAMETRO_IMP_ENT_ICMS", kRegraIcmsGeralDemo},
      {"ZELTA_FIS.PARAMETRO_IMP_ENT_IPI", "ID_PARAMETRO_IMP_ENT_IPI", kRegraIpiGeralDemo},
      {"ZELTA_FIS.PARAMETRO_IMP_ENT_PISCOFINS", "ID_PARAMETRO_IMP_ENT_PISCOFINS",
       kRegraPisCofinsGeralDemo},
  };
  for (const auto& r : regras) {
    data::TQuery origem(&db);
    origem.SetSQLText(std::string("SELECT * FROM ") + r.tabela + " WHERE " + r.chave + " = :I");
    origem.ParamByName("I")->SetAsInteger(r.geral);
    origem.Open();
    CopiaLinhas(
        db, r.tabela, origem, {},
        {{r.chave, rtl::Variant(id)}, {"SEQUENCIAL_CATEGORIA_ENTRADA", rtl::Variant(categoria)}});
  }
  Exec(db,
       "UPDATE ZELTA_MAT.ITEM_ENTRADA SET ID_PARAMETRO_IMP_ENT_ICMS = :I,"
       " ID_PARAMETRO_IMP_ENT_IPI = :I, ID_PARAMETRO_IMP_ENT_PISCOFINS = :I"
       " WHERE CODIGO_NATUREZA_OPERACAO = 1101 AND SEQUENCIAL_NOTA_ENTRADA IN (SELECT"
       " SEQUENCIAL_NOTA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA"
       " = :CAT)",
       {{"I", id}, {"CAT", categoria}});
}

void CriaCreditosItensEntradaDemo(data::TDatabase& db) {
  Exec(db,
       "UPDATE ZELTA_MAT.ITEM_ENTRADA I SET CODIGO_BASE_CREDITO = NVL("
       " (SELECT R.CODIGO_BASE_CREDITO FROM ZELTA_FIS.PARAMETRO_IMP_ENT_PISCOFINS R"
       "   WHERE R.ID_PARAMETRO_IMP_ENT_PISCOFINS = I.ID_PARAMETRO_IMP_ENT_PISCOFINS),"
       " (SELECT MIN(B.CODIGO_BASE_CREDITO) FROM ZELTA_FIS.BASE_CREDITO_CFOP B"
       "   WHERE B.CODIGO_NATUREZA_OPERACAO = I.CODIGO_NATUREZA_OPERACAO))"
       " WHERE CODIGO_BASE_CREDITO IS NULL");
  Exec(db,
       "UPDATE ZELTA_MAT.ITEM_ENTRADA I SET CODIGO_TIPO_CREDITO = NVL("
       " (SELECT R.CODIGO_TIPO_CREDITO FROM ZELTA_FIS.PARAMETRO_IMP_ENT_PISCOFINS R"
       "   WHERE R.ID_PARAMETRO_IMP_ENT_PISCOFINS = I.ID_PARAMETRO_IMP_ENT_PISCOFINS),"
       " (SELECT MIN(T.CODIGO_TIPO_CREDITO) FROM ZELTA_FIS.TIPO_CREDITO_CFOP T"
       "   WHERE T.CODIGO_NATUREZA_OPERACAO = I.CODIGO_NATUREZA_OPERACAO))"
       " WHERE CODIGO_TIPO_CREDITO IS NULL");
}

}  // namespace hostdb
