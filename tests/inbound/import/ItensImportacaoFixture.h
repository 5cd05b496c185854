#pragma once
// The demo database with what an imported note's items are checked against: company 1 (RS)
// importing from the demo's supplier of its own state (887001) or of SC (887003); materials
// 69201 (UN, converting to CX by 12 and to PC by 0.3333, in the company's warehouse 69201),
// 69202 (blocked) and 69203 (kept in company 4's warehouse 69203, with stock in 69203, 69204
// and 69205; 69202 of company 1 holds none); the units; the RS exception of category 69201.
#include <string>
#include <vector>

#include "inbound/import/RegrasItemImportacaoXml.h"
#include "platform/data/DBTables.h"
#include "tests/inbound/NotasEntradaFixture.h"

class ItensImportacaoTest : public NotasEntradaTest {
 public:
  static constexpr std::int64_t kMesmoEstado = 887001;  // RS, like company 1
  static constexpr std::int64_t kOutroEstado = 887003;  // SC
  static constexpr const char* kCnpjMesmoEstado = "11222333000181";
  static constexpr const char* kCnpjOutroEstado = "33444555000181";
  static constexpr int kCategoriaExcecao = 69201;

  ItensImportacaoTest() {
    for (auto [codigo, descricao] :
         {std::pair{"UN", "UNIDADE"}, {"CX", "CAIXA"}, {"PC", "PEÇA"}, {"KG", "QUILOGRAMA"}})
      Exec(
          "INSERT INTO ZELTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO)"
          " SELECT :C, :D FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM ZELTA_MAT.UNIDADE_MEDIDA"
          " WHERE CODIGO_UNIDADE_MEDIDA = :C)",
          {{"C", codigo}, {"D", descricao}});
    for (auto [codigo, empresa, nome] : {std::tuple{69201, 1, "ALMOX. MATRIZ"},
                                         {69202, 1, "ALMOX. VAZIO"},
                                         {69203, 4, "ALMOX. OUTRA EMPRESA"},
                                         {69204, 1, "ALMOX. PEÇAS"},
                                         {69205, 1, "ALMOX. RESERVA"}}) {
      Exec(
          "INSERT INTO ZELTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, DESCRICAO, CODIGO_EMPRESA)"
          " VALUES (:A, :N, :E)",
          {{"A", codigo}, {"N", nome}, {"E", empresa}});
      Exec(
          "INSERT INTO ZELTA_MAT.V_ALMOXARIFADO (CODIGO_ALMOXARIFADO, DESCRICAO, NOME,"
          " CODIGO_EMPRESA) VALUES (:A, :N, :N, :E)",
          {{"A", codigo}, {"N", nome}, {"E", empresa}});
    }
    for (auto [codigo, nome, situacao, almox, aplicacao] :
         {std::tuple{69201, "PARAFUSO SEXTAVADO", "D", 69201, 0},
          {69202, "ARRUELA BLOQUEADA", "B", 69201, 0},
          {69203, "LUVA DE MALHA", "D", 69203, 1}})
      Exec(
          "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA,"
          " CODIGO_ALMOXARIFADO, SITUACAO, APLICACAO_DIRETA, CODIGO_PRODUTO_IMPORTACAO)"
          " VALUES (:M, :N, 'UN', :A, :S, :AD, :P)",
          {{"M", codigo},
           {"N", nome},
           {"A", almox},
           {"S", situacao},
           {"AD", aplicacao},
           {"P", "IMP-" + std::to_string(codigo)}});
    for (auto [id, material, unidade, fator] : {std::tuple{69201, 69201, "UN", 1.0},
                                                {69202, 69201, "CX", 12.0},
                                                {69203, 69201, "PC", 0.3333},
                                                {69204, 69203, "UN", 1.0}})
      Exec(
          "INSERT INTO ZELTA_MAT.CONVERSAO_UNIDADE (ID_CONVERSAO_UNIDADE, CODIGO_MATERIAL,"
          " CODIGO_UNIDADE_MEDIDA, UNIDADE_MEDIDA_CONVERSAO, FATOR) VALUES (:I, :M, 'UN', :U, :F)",
          {{"I", id}, {"M", material}, {"U", unidade}, {"F", fator}});
    for (auto [material, almox] :
         {std::pair{69201, 69201}, {69201, 69205}, {69203, 69203}, {69203, 69205}, {69203, 69204}})
      Exec("INSERT INTO ZELTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO) VALUES (:M, :A)",
           {{"M", material}, {"A", almox}});
    Exec(
        "INSERT INTO ZELTA_MAT.CATEGORIA_EXCECAO_UF_CFOP (SEQUENCIAL_CATEGORIA_ENTRADA, UF)"
        " VALUES (:C, 'RS')",
        {{"C", kCategoriaExcecao}});
  }

  // One learned DE-PARA row of a category: "CFOP", "ICMS", "IPI" or "PISCOFINS".
  void DeParaDaCategoria(int id, std::int64_t categoria, const std::string& tipo,
                         const std::string& de, const std::string& para) {
    struct Tabela {
      const char *tipo, *tabela, *chave, *de, *para;
    };
    static const Tabela tabelas[] = {
        {"CFOP", "DEPARA_NATUREZA_OPERACAO", "ID_DEPARA_NATUREZA_OPERACAO",
         "CODIGO_NATUREZA_OPERACAO_DE", "CODIGO_NATUREZA_OPERACAO_PARA"},
        {"ICMS", "DEPARA_SITUACAO_TRIBUTARIA", "ID_DEPARA_ST", "CODIGO_ST_DE", "CODIGO_ST_PARA"},
        {"IPI", "DEPARA_SITUACAO_TRIBUTARIA_IPI", "ID_DEPARA_ST_IPI", "CODIGO_SITUACAO_IPI_DE",
         "CODIGO_SITUACAO_IPI_PARA"},
        {"PISCOFINS", "DEPARA_ST_PIS_COFINS", "ID_DEPARA_ST_PIS_COFINS",
         "CODIGO_ST_PIS_COFINS_DE", "CODIGO_ST_PIS_COFINS_PARA"}};
    for (const Tabela& t : tabelas)
      if (tipo == t.tipo)
        Exec(std::string("INSERT INTO ZELTA_MAT.") + t.tabela + " (" + t.chave +
                 ", SEQUENCIAL_CATEGORIA_ENTRADA, " + t.de + ", " + t.para +
                 ") VALUES (:I, :C, :D, :P)",
             {{"I", id}, {"C", categoria}, {"D", de}, {"P", para}});
  }

  // Return bulletin `boletim` holding material `material` through a sales product of it.
  void NoBoletim(int boletim, int material) {
    const int produto = 69210 + material % 100;
    Exec(
        "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
        " CODIGO_MATERIAL, ATIVO) VALUES (:P, :C, 'PRODUTO DEVOLVIDO', :M, 1)",
        {{"P", produto}, {"C", "P" + std::to_string(produto)}, {"M", material}});
    Exec(
        "INSERT INTO ZELTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM,"
        " ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO)"
        " VALUES (:P, :B, :P, :P)",
        {{"P", produto}, {"B", boletim}});
  }

  // The window's state of an NF-e of `fornecedor` read for company 1.
  static importacaoxml::ContextoItem Contexto(std::int64_t fornecedor = kMesmoEstado,
                                              const std::string& tipo = "NFe") {
    importacaoxml::ContextoItem c;
    c.CodigoEmpresa = 1;
    c.UfDestinatario = "RS";
    c.TipoDocumentoXML = tipo;
    c.codigo_fornecedor = c.codFornec = static_cast<double>(fornecedor);
    c.CNPJEmitente = fornecedor == kMesmoEstado ? kCnpjMesmoEstado : kCnpjOutroEstado;
    c.UF = fornecedor == kMesmoEstado ? "RS" : "SC";
    c.nNF = "4711";
    c.Confere = true;
    return c;
  }

  // What a list offers: its columns and each row's columns as text, in its order.
  struct Oferta {
    std::vector<std::string> colunas;
    std::vector<std::vector<std::string>> linhas;
    std::vector<std::string> Coluna(size_t i) const {
      std::vector<std::string> r;
      for (const auto& l : linhas) r.push_back(l.at(i));
      return r;
    }
  };
  Oferta Abre(const importacaoxml::ListaPesquisa& lista) {
    data::TQuery q(&db());
    q.SetSQLText("SELECT * FROM (\n" + lista.sql + "\n) X");
    for (int i = 0; i < lista.parametros.Count(); ++i)
      q.ParamByName(lista.parametros[i].Name())->Assign(lista.parametros[i]);
    q.Open();
    Oferta o;
    for (data::TField* f : q.Fields()) o.colunas.push_back(f->FieldName());
    for (q.First(); !q.Eof(); q.Next()) {
      std::vector<std::string> linha;
      for (data::TField* f : q.Fields()) linha.push_back(f->IsNull() ? "" : f->AsString());
      o.linhas.push_back(linha);
    }
    return o;
  }
  // Only the rows whose first column is one of this fixture's codes.
  static std::vector<std::string> DaFaixa(const std::vector<std::string>& codigos) {
    std::vector<std::string> r;
    for (const std::string& c : codigos)
      if (c.starts_with("692")) r.push_back(c);
    return r;
  }
};
