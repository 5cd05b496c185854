// A distributed load billed in each way a company distributes: the demo's agent order given out
// by quantity ("A") and by weight ("M") in the distribution windows, and the load to invoice by
// hand ('C') built in the invoice builder within the run. Each ends with the money invariants:
// the goods of a load are invoiced once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "billing/detail/U_Faturamento_Detalhe_Romaneio.h"
#include "billing/run/U_DistribuicaoZavarudi.h"
#include "billing/run/U_DistribuicaoZavarudiPeso.h"
#include "billing/run/U_Gera_Nota_Saida.h"
#include "billing/run/U_Gera_Nota_Saida_Produto.h"
#include "hostdb/Demo.h"
#include "tests/road/EstradaFixture.h"
#include "tests/support/Roteiros.h"
#include "tests/support/Screenshot.h"
#include "tests/finance/Maos.h"

namespace {

using vcl::DialogKind;

class Distribuicao;

// The text of the README row's segment so labelled ("seal" in "seal: LC-7100").
std::string Segmento(const testsupport::TRoteiro& r, const std::string& rotulo) {
  const std::string busca = rotulo + ": ";
  size_t i = r.linhas.find(busca);
  if (i != 0) i = r.linhas.find("; " + busca);
  if (i == std::string::npos) {
    ADD_FAILURE() << "the row has no segment " << rotulo;
    return "";
  }
  i = r.linhas.find(busca, i) + busca.size();
  return r.linhas.substr(i, r.linhas.find(';', i) - i);
}

struct Modo {
  const char* nome;
  int empresa;
  const char* comoNoReadme;  // how the README's road "Distribution" names the company's way
  // The clerk's steps before "Faturar" and within the run.
  std::function<void(Distribuicao&)> antes, durante;
};

void PrintTo(const Modo& m, std::ostream* os) {
  *os << m.nome;
}

class Distribuicao : public Estrada, public ::testing::WithParamInterface<Modo> {
 public:
  // The load the README's table gives for the company, which must be the company's own.
  Distribuicao() {
    const testsupport::TRoteiro& r = testsupport::Roteiro("Distribution");
    carga =
        r.Numero("company " + std::to_string(GetParam().empresa) + ", " + GetParam().comoNoReadme);
    EXPECT_EQ(Scalar("SELECT CODIGO_EMPRESA FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
                     {{"R", carga}})
                  .AsInteger(),
              GetParam().empresa);
    EXPECT_EQ(DiasAtras(carga), r.DiasAtras());
  }

  // The client's code as the README names it ("42 (BOM PREÇO ESTRELA)"), the demo's own.
  std::string ClienteDoAgente(const char* fantasia) {
    const std::string clientes = Segmento(testsupport::Roteiro("Distribution"), "clients");
    const size_t fim = clientes.find(std::string(" (") + fantasia + ")");
    if (fim == std::string::npos) {
      ADD_FAILURE() << "the README names no code for " << fantasia;
      return "";
    }
    const size_t antes = clientes.rfind(", ", fim);
    const size_t inicio = antes == std::string::npos ? 0 : antes + 2;
    const std::string codigo = clientes.substr(inicio, fim - inicio);
    EXPECT_EQ(codigo, Texto("SELECT CODIGO_CLIENTE FROM ZELTA_FIN.CLIENTE WHERE NOME_FANTAZIA = :F",
                            {{"F", std::string(fantasia)}}));
    return codigo;
  }
  // Typed over what the field holds (the look-up of the field before may have filled it), then
  // the next field clicked.
  static void Digita(vcl::TEdit* e, const std::string& texto, vcl::TWinControl* depois) {
    maos::Sobre(e, texto);
    vcl::UserClick(depois);
  }
  // "Dis&tribuir" on the load: `passos` give out the order in the window the company uses.
  void Distribui(const char* nomeJanela, std::function<void(TF_DistribuicaoZavarudi&)> passos) {
    ClicaCarga(carga);
    ASSERT_TRUE(janela->b_distribuir->Visible());
    dialogos.Modal(nomeJanela, [passos](vcl::TForm& f) {
      auto& d = dynamic_cast<TF_DistribuicaoZavarudi&>(f);
      passos(d);
      vcl::UserClick(d.B_Sair);
    });
    vcl::UserClick(janela->b_distribuir);
  }
  // One client's distribution: its lines (product code, quantity), each added with "&Adiciona".
  void Cliente(TF_DistribuicaoZavarudi& d, const char* fantasia, const char* detalhe,
               std::vector<std::pair<std::string, std::string>> linhas) {
    Digita(d.Edit_Cliente, ClienteDoAgente(fantasia), d.Edit_Condicao);
    auto* peso = dynamic_cast<TF_DistribuicaoZavarudiPeso*>(&d);
    Digita(d.Edit_Condicao, "28",
           peso ? static_cast<vcl::TWinControl*>(peso->Edit_Especie) : d.Edit_Distribuicao);
    for (const auto& [codigo, quantidade] : linhas) {
      dialogos.Modal(detalhe, [codigo = codigo, quantidade = quantidade](vcl::TForm& f) {
        auto& l = dynamic_cast<TF_DistribuicaoZavarudiDetalhe&>(f);
        l.DBEdit1->UserType(codigo);
        l.DBEdit2->UserType(quantidade);
        vcl::UserClick(l.DBEdit3);
        vcl::UserClick(l.B_Grava);
      });
      vcl::UserClick(d.b_adiciona);
    }
  }

  // "F&echamento" on the ticked load: the plate's state picked and the seal typed, "&Grava".
  void FechaCarga(const std::string& uf, const std::string& lacre) {
    SoMarcada(carga);
    dialogos.Modal("F_Faturamento_Detalhe_Romaneio", [&](vcl::TForm& f) {
      auto& d = static_cast<TF_Faturamento_Detalhe_Romaneio&>(f);
      int linha = -1;
      for (int i = 0; i < d.cmbUF->ItemCount(); ++i)
        if (d.cmbUF->ItemText(i).rfind(uf, 0) == 0) linha = i;
      ASSERT_GE(linha, 0) << uf;
      d.cmbUF->UserPick(linha);
      vcl::UserTypeChars(d.DBEdit6, lacre);
      vcl::UserClick(d.B_Grava);
      vcl::UserClick(d.B_Sair);
    });
    vcl::UserClick(janela->b_fechamento);
  }

  std::int64_t carga = 0;
};

TEST_P(Distribuicao, TheDistributedLoadIsBilledOnce) {
  const Modo& m = GetParam();
  Abre();
  Escolhe(m.empresa);
  PeriodoDoDia(DiasAtras(carga));
  if (m.antes) m.antes(*this);
  ASSERT_TRUE(erros.empty()) << erros.front();
  // The plate's state and the seal typed at the closing: the load is ready to bill.
  const testsupport::TRoteiro& r = testsupport::Roteiro("Distribution");
  FechaCarga(Segmento(r, "plate's state"), Segmento(r, "seal"));
  ASSERT_TRUE(erros.empty()) << erros.front();
  PeriodoDoDia(DiasAtras(carga));
  ASSERT_EQ(Situacoes()[carga], "A");
  SoMarcada(carga);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Confirma a geração do Faturamento ?");
  if (m.durante) m.durante(*this);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Processamento Concluído!");
  vcl::UserClick(janela->b_faturar);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_GT(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R",
                   {{"R", carga}})
                .AsInteger(),
            0);
  Invariantes({carga});
}

// By quantity: the agent's ten picanha boxes and four kits (each two picanha and three linguiça
// boxes, given out as those boxes) between two of the agent's clients, the whole order; the
// database makes their invoices in the run. A kit's boxes are billed at their share of the
// kit's price (by weight: 42,3529 the picanha, 11,7647 the linguiça box), so the invoices add
// up to what the order sells.
const Modo kQuantidade{
    "Quantidade", hostdb::kEmpresaDistribuicaoQuantidade, "by quantity",
    [](Distribuicao& t) {
      t.Distribui("F_DistribuicaoZavarudi", [&t](TF_DistribuicaoZavarudi& d) {
        // The kit itself is never offered, its boxes are, at the kit's quantities.
        std::vector<std::string> oferta;
        for (d.Q_Produto->First(); !d.Q_Produto->Eof(); d.Q_Produto->Next())
          oferta.push_back(
              d.Q_Produto->FieldByName("CODIGO_PRODUTO")->AsString() + " " +
              d.Q_Produto->FieldByName("QUANTIDADE")->AsString() + " " +
              rtl::FormatFloat("0.0000", d.Q_Produto->FieldByName("VALOR_UNITARIO")->AsFloat()));
        EXPECT_EQ(oferta, (std::vector<std::string>{"LIN71 12 11,7647", "PIC71 18 45,0000"}));
        testsupport::Screenshot(d, "F_DistribuicaoZavarudi_Kit");
        t.Cliente(d, "BOM PREÇO ESTRELA", "F_DistribuicaoZavarudiDetalhe",
                  {{"PIC71", "10"}, {"LIN71", "6"}});
        t.Cliente(d, "AÇOUGUE CENTRAL", "F_DistribuicaoZavarudiDetalhe",
                  {{"PIC71", "8"}, {"LIN71", "6"}});
      });
    },
    nullptr};

// By weight: the boxes loaded for the order between two clients; the run bills the order and
// offers the invoice builder, which the clerk declines.
const Modo kPeso{"Peso", hostdb::kEmpresaDistribuicaoPeso, "by weight",
                 [](Distribuicao& t) {
                   t.PeriodoDoDia(t.DiasAtras(t.carga));
                   t.Distribui("F_DistribuicaoZavarudiPeso", [&t](TF_DistribuicaoZavarudi& d) {
                     t.Cliente(d, "BOM PREÇO ESTRELA", "F_DistribuicaoZavarudiDetalhePeso",
                               {{"PIC71", "4"}, {"LIN71", "5"}});
                     t.Cliente(d, "AÇOUGUE CENTRAL", "F_DistribuicaoZavarudiDetalhePeso",
                               {{"PIC71", "2"}, {"LIN71", "3"}});
                   });
                 },
                 [](Distribuicao& t) {
                   t.dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, "Deseja distribuir?");
                 }};

// By hand: within the run the clerk opens the invoice builder on the load; what the run
// invoiced is not offered again.
const Modo kManual{
    "Manual", hostdb::kEmpresaNotaManual, "invoice by invoice", nullptr, [](Distribuicao& t) {
      t.dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja distribuir?");
      t.dialogos.Modal("F_Gera_Nota_Saida", [](vcl::TForm& f) {
        auto& g = dynamic_cast<TF_Gera_Nota_Saida&>(f);
        vcl::UserClick(g.b_executa);
        vcl::UserClick(g.B_Sair);
      });
      // The run's own invoice went to the same client today.
      t.dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes,
                        "Já existe Nota para o cliente nesta data! Deseja continuar?");
      t.dialogos.Modal("F_Gera_Nota_Saida_Produto", [](vcl::TForm& p) {
        auto& d = dynamic_cast<TF_Gera_Nota_Saida_Produto&>(p);
        d.DBEdit1->UserType("PIC71");
        d.DBEdit2->UserType("2");
        vcl::UserClick(d.DBEdit3);
        vcl::UserClick(d.B_Grava);
        vcl::UserClick(d.B_Sair);
      });
      t.dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                        "Quantidade maior que a existente no pedido!  O Saldo Atual o este "
                        "produto é 0");
      t.dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, "Deseja gravar o registro?");
      t.dialogos.Expect(DialogKind::MessageBox, vcl::mrYes, "Deseja Sair?");
    }};

INSTANTIATE_TEST_SUITE_P(Modos, Distribuicao, ::testing::Values(kQuantidade, kPeso, kManual),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
