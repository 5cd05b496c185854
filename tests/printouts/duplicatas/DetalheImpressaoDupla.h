#pragma once
// The slip dialog of the billed invoices for the slip printouts' tests: its
// slip query, built for the chosen invoices with the typed first number and
// bank and left closed, and its text printer as designed, handed to a slip
// printout as the dialog's print button hands them.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/DBTables.h"
#include "platform/print/RDprint.h"

class DetalheImpressaoDupla {
 public:
  using TRotina = void (*)(data::TQuery*&, print::TRDprint*&);

  explicit DetalheImpressaoDupla(data::TDatabase& db) {
    Q_Impressao_Boleto.SetDatabase(&db);
    RDprint.TamanhoQteLinhas = 24;
    RDprint.TamanhoQteColunas = 82;
    RDprint.TamanhoQteLPP = print::Seis;
    RDprint.FonteTamanhoPadrao = print::S12cpp;
    RDprint.UsaGerenciadorImpr = true;
    RDprint.OpcoesPreview.Preview = false;
    RDprint.PortaComunicacao = "LPT1";
  }

  // The print button: the chosen invoices as a literal list, ordered by
  // title number, with the typed first slip number and bank (0: all).
  void Imprime(TRotina rotina, const std::vector<std::int64_t>& notas, double primeiro,
               double banco = 0) {
    std::string clausula_in;
    for (auto n : notas) clausula_in += (clausula_in.empty() ? "" : ",") + std::to_string(n);
    Q_Impressao_Boleto.Close();
    Q_Impressao_Boleto.SetSQLText(SqlImpressaoBoleto() +
                                  "and nota_saida.sequencial_nota_saida in (" + clausula_in +
                                  ")\n order by titulo_receber.numero_titulo ");
    Q_Impressao_Boleto.ParamByName("numero_primeiro_boleto")->SetValue(rtl::Variant(primeiro));
    Q_Impressao_Boleto.ParamByName("banco")->SetValue(rtl::Variant(banco));
    data::TQuery* q = &Q_Impressao_Boleto;
    print::TRDprint* rd = &RDprint;
    rotina(q, rd);
  }

  data::TQuery Q_Impressao_Boleto;
  print::TRDprint RDprint;

 private:
  // The open titles of collection kind "CO" of the invoices, of the bank
  // given (0 for every bank), with what the slip forms print (the due date
  // as stored: a date chosen by an expression loses its type on the
  // embedded engine).
  static std::string SqlImpressaoBoleto() {
    return "select :numero_primeiro_boleto numero_primeiro_boleto,\n"
           "  titulo_receber.sequencial_titulo_receber, titulo_receber.data_emissao,\n"
           "  titulo_receber.numero_titulo, titulo_receber.numero_titulo_banco,\n"
           "  titulo_receber.data_vencimento,\n"
           "  titulo_receber.valor, titulo_receber.mora_diaria,\n"
           "  round(titulo_receber.valor * nvl(titulo_receber.desconto, 0) / 100, 2)"
           " valor_desconto,\n"
           "  titulo_receber.data_desconto, emp.cnpj, titulo_receber.codigo_empresa,\n"
           "  cli.razao_social, emp.razao_social nome_empresa, cli.cgc cnpj_cliente,\n"
           "  cli.endereco, cli.bairro, cli.cep,\n"
           "  cli.razao_social || ', ' || cli.cgc nome_cgc_cliente,\n"
           "  cli.codigo_cliente || '/' || titulo_receber.codigo_representante"
           " codigo_cliente_representante,\n"
           "  cli.uf, titulo_receber.codigo_representante, titulo_receber.codigo_cliente,\n"
           "  cli.cidade, e.valor_minimo valor_minimo_boleto, e.taxa_adicional,\n"
           "  ' ' instrucao, ' ' observacao_especie,\n"
           "  decode(cli.utiliza_mora_diaria, 1, cli.percentual_mora_diaria,"
           " e.percentual_mora_diaria) / 100 mora\n"
           " from zelta_fin.titulo_receber titulo_receber, zelta_fin.especie_cobranca e,\n"
           "      zelta_fin.cliente cli, zelta_fis.empresa emp,\n"
           "      zelta_fin.relacionamento_titulo_receber r, zelta_mat.nota_saida nota_saida\n"
           " where e.id_especie_cobranca = titulo_receber.id_especie_cobranca\n"
           "   and e.tipo = 'CO'\n"
           "   and titulo_receber.data_baixa is null\n"
           "   and titulo_receber.codigo_banco = decode(:banco, 0, titulo_receber.codigo_banco,"
           " :banco)\n"
           "   and cli.codigo_cliente = titulo_receber.codigo_cliente\n"
           "   and emp.codigo_empresa = titulo_receber.codigo_empresa\n"
           "   and r.sequencial_titulo_receber = titulo_receber.sequencial_titulo_receber\n"
           "   and nota_saida.sequencial_nota_saida = r.sequencial_nota_saida\n";
  }
};
