#pragma once
// A host database as the module's shared session with the few rows the item computations
// read: the tax situations, three note categories (purchase, ICMS transfer, import), a
// supplier with a court injunction and one without, and notes and items written by the test.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/frame/LibraryFixture.h"

class CalculoItemEntradaTest : public LibraryTest {
 protected:
  static constexpr std::int64_t kCompra = 9801;
  static constexpr std::int64_t kTransferencia = 9802;
  static constexpr std::int64_t kImportacao = 9803;
  static constexpr std::int64_t kDevolucao = 9804;
  static constexpr std::int64_t kFornecedor = 9811;
  static constexpr std::int64_t kFornecedorLiminar = 9812;
  static constexpr std::int64_t kOutroFornecedor = 9813;
  static constexpr std::int64_t kMaterial = 9821;

  CalculoItemEntradaTest() {
    struct {
      const char* cst;
      int tipo, st, reducao, diferimento;
    } const icms[] = {{"000", 1, 0, 0, 0}, {"020", 1, 0, 1, 0}, {"010", 1, 1, 0, 0},
                      {"040", 2, 0, 0, 0}, {"060", 2, 0, 0, 0}, {"090", 2, 0, 0, 0}};
    for (const auto& s : icms)
      Exec(
          "INSERT INTO ZELTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO,"
          " CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA, CODIGO_TIPO_REDUCAO, DIFERIMENTO)"
          " VALUES (:C, 'SITUAÇÃO ICMS', :T, :S, :R, :D)",
          {{"C", s.cst}, {"T", s.tipo}, {"S", s.st}, {"R", s.reducao}, {"D", s.diferimento}});
    for (auto [cst, tipo] : {std::pair{"00", 1}, {"03", 2}})
      Exec(
          "INSERT INTO ZELTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO,"
          " OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES (:C, 'SITUAÇÃO IPI', 'E', :T)",
          {{"C", cst}, {"T", tipo}});
    struct {
      const char* cst;
      int tipo, incide;
    } const pis[] = {{"50", 1, 1}, {"56", 1, 0}, {"70", 2, 0}, {"98", 3, 0}};
    for (const auto& s : pis)
      Exec(
          "INSERT INTO ZELTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS,"
          " DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO, INCIDE_CUSTO_MEDIO)"
          " VALUES (:C, 'SITUAÇÃO PIS/COFINS', 'E', :T, :I)",
          {{"C", s.cst}, {"T", s.tipo}, {"I", s.incide}});
    struct {
      std::int64_t id;
      const char* nome;
      int transferencia, importacao, devolucao;
    } const categorias[] = {{kCompra, "COMPRA PARA INDUSTRIALIZAÇÃO", 0, 0, 0},
                            {kTransferencia, "TRANSFERÊNCIA ENTRE FILIAIS", 1, 0, 0},
                            {kImportacao, "IMPORTAÇÃO", 0, 1, 0},
                            {kDevolucao, "DEVOLUÇÃO DE VENDA", 0, 0, 1}};
    for (const auto& c : categorias)
      Exec(
          "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
          " NOTA_TRANSFERENCIA_ICMS, IMPORTACAO, NOTA_COMPLEMENTO, DEVOLUCAO, CREDITA_ICMS,"
          " CREDITA_IPI) VALUES (:ID, :N, :T, :I, 0, :D, 1, 1)",
          {{"ID", c.id},
           {"N", c.nome},
           {"T", c.transferencia},
           {"I", c.importacao},
           {"D", c.devolucao}});
    for (auto [codigo, liminar] :
         {std::pair{kFornecedor, 0}, {kFornecedorLiminar, 1}, {kOutroFornecedor, 0}})
      Exec(
          "INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL,"
          " LIMINAR_EXCLUIR_ICMS_BASE_PIS) VALUES (:C, 'FRIGORÍFICO DO VALE LTDA', :L)",
          {{"C", codigo}, {"L", liminar}});
    Exec(
        "INSERT INTO ZELTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, TIPO_NATUREZA,"
        " DESCRICAO) VALUES (1102, 'DE', 'COMPRA PARA COMERCIALIZAÇÃO')");
    Exec(
        "INSERT INTO ZELTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, TIPO_NATUREZA,"
        " DESCRICAO) VALUES (2102, 'FE', 'COMPRA PARA COMERCIALIZAÇÃO')");
  }

  using Colunas = std::vector<std::pair<std::string, rtl::Variant>>;
  // A row of `tabela` with the given columns.
  void Insere(const std::string& tabela, const Colunas& colunas) {
    std::string nomes, valores;
    for (const auto& [c, v] : colunas) {
      nomes += (nomes.empty() ? "" : ", ") + c;
      valores += (valores.empty() ? ":" : ", :") + c;
    }
    data::TQuery q(&db());
    q.SetSQLText("INSERT INTO " + tabela + " (" + nomes + ") VALUES (" + valores + ")");
    for (const auto& [c, v] : colunas) q.ParamByName(c)->SetValue(v);
    q.ExecSQL();
  }
  // A note of company 1 by the supplier, with its number and series and the number it
  // complements (0: none).
  void Nota(std::int64_t chave, std::int64_t numero, std::int64_t complementa,
            std::int64_t categoria = kCompra, std::int64_t fornecedor = kFornecedor,
            double totalProdutos = 0, double descontos = 0, double despesas = 0) {
    Colunas c = {{"SEQUENCIAL_NOTA_ENTRADA", chave},
                 {"CODIGO_EMPRESA", 1},
                 {"NOTA_ENTRADA", numero},
                 {"SERIE", "1"},
                 {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria},
                 {"CODIGO_FORNECEDOR", fornecedor},
                 {"SITUACAO", "A"},
                 {"TOTAL_PRODUTOS", totalProdutos},
                 {"DESCONTOS", descontos},
                 {"DESPESAS_ACESSORIAS", despesas},
                 {"FRETE", 0}};
    if (complementa != 0) {
      c.push_back({"NOTA_COMPLEMENTO", complementa});
      c.push_back({"SERIE_COMPLEMENTO", "1"});
    }
    Insere("ZELTA_MAT.NOTA_ENTRADA", c);
  }
  // An item of the material on a note with its stock quantity and goods value.
  void Item(std::int64_t chave, std::int64_t nota, double quantidade, double mercadoria,
            Colunas extra = {}) {
    Colunas c = {{"SEQUENCIAL_ITEM_ENTRADA", chave},   {"SEQUENCIAL_NOTA_ENTRADA", nota},
                 {"CODIGO_MATERIAL", kMaterial},       {"QUANTIDADE_UND", quantidade},
                 {"QUANTIDADE_CONVERSAO", quantidade}, {"VALOR_MERCADORIA", mercadoria}};
    for (auto& e : extra) c.push_back(std::move(e));
    Insere("ZELTA_MAT.ITEM_ENTRADA", c);
  }
};
