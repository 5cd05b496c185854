#pragma once
// The tax-group readers written once over the groups' getters, so that every layout family
// (NF-e 4.00, 3.10, 2.00; CT-e 2.00, 1.04) reads its groups by the same rules. Only the
// readers' own sources include this; the declarations per family are in
// MapeamentoImportacaoXml.h.
#include "inbound/import/MapeamentoImportacaoXml.h"

namespace importacaoxml::leitores {

// What a family's ICMS reader takes beyond the codes and values: the base reductions are read
// by the newest layout only.
enum class TReducoes { Lidas, Ignoradas };

// The outputs of one NF-e ICMS group that carries them.
template <class G>
void ValoresIcms(G* g, TextosIcms& s, bool aliquota, bool st, bool reducao, bool reducaoST) {
  if constexpr (requires { g->pICMS(); }) {
    if (aliquota) {
      s.Aliquota = g->pICMS();
      s.Base = g->vBC();
      s.Valor = g->vICMS();
    }
  }
  if constexpr (requires { g->vICMSST(); }) {
    if (st) {
      s.AliquotaST = g->pICMSST();
      s.BaseST = g->vBCST();
      s.ValorST = g->vICMSST();
    }
  }
  if constexpr (requires { g->pRedBCST(); }) {
    if (reducaoST) s.ReducaoST = g->pRedBCST();
  }
  if constexpr (requires { g->pRedBC(); }) {
    if (reducao) s.Reducao = g->pRedBC();
  }
}

template <TReducoes R, class I>
void IcmsNFe(I* icms, TextosIcms& s) {
  s = TextosIcms{};
  if (!icms) return;
  constexpr bool red = R == TReducoes::Lidas;
  auto normal = [&s](auto* g) {
    if (g->CST().empty()) return false;
    s.Codigo = g->orig() + g->CST();
    return true;
  };
  auto simples = [&s](auto* g) {
    if (g->CSOSN().empty()) return false;
    s.Codigo = g->CSOSN();
    return true;
  };
  if (auto* g = icms->ICMS00(); normal(g)) return ValoresIcms(g, s, true, false, false, false);
  if (auto* g = icms->ICMS10(); normal(g)) return ValoresIcms(g, s, true, true, false, red);
  if (auto* g = icms->ICMS20(); normal(g)) return ValoresIcms(g, s, true, false, red, false);
  if (auto* g = icms->ICMS30(); normal(g)) return ValoresIcms(g, s, false, true, false, red);
  if (auto* g = icms->ICMS40(); normal(g)) {
    // Layout 2.00 names the exempted ICMS vICMS; the later ones vICMSDeson.
    if constexpr (requires { g->vICMSDeson(); })
      s.Valor = g->vICMSDeson();
    else
      s.Valor = g->vICMS();
    return;
  }
  if (auto* g = icms->ICMS51(); normal(g)) return ValoresIcms(g, s, true, false, false, false);
  if (auto* g = icms->ICMS60(); normal(g)) return;
  if (auto* g = icms->ICMS70(); normal(g)) return ValoresIcms(g, s, true, true, red, red);
  if (auto* g = icms->ICMS90(); normal(g)) return ValoresIcms(g, s, true, true, false, red);
  if (auto* g = icms->ICMSSN101(); simples(g)) {
    s.Aliquota = g->pCredSN();
    s.Valor = g->vCredICMSSN();
    return;
  }
  if (auto* g = icms->ICMSSN102(); simples(g)) return;
  if (auto* g = icms->ICMSSN201(); simples(g)) {
    s.Aliquota = g->pCredSN();
    s.Valor = g->vCredICMSSN();
    return;
  }
  if (auto* g = icms->ICMSSN202(); simples(g)) return;
  if (auto* g = icms->ICMSSN500(); simples(g)) {
    s.Base = g->vBCSTRet();
    s.BaseST = g->vICMSSTRet();
    return;
  }
  // The last group is taken with whatever code it has.
  auto* g = icms->ICMSSN900();
  s.Codigo = g->CSOSN();
  ValoresIcms(g, s, true, true, false, red);
}

template <class I>
void IcmsCTe(I* icms, TextosIcms& s) {
  s = TextosIcms{};
  if (!icms) return;
  if (auto* g = icms->ICMS00(); !g->CST().empty()) {
    s.Codigo = g->CST();
    s.Aliquota = g->pICMS();
    s.Base = g->vBC();
    s.Valor = g->vICMS();
  } else if (auto* g20 = icms->ICMS20(); !g20->CST().empty()) {
    s.Codigo = g20->CST();
    s.Aliquota = g20->pICMS();
    s.Base = g20->vBC();
    s.Valor = g20->vICMS();
  } else if (auto* g45 = icms->ICMS45(); !g45->CST().empty()) {
    s.Codigo = g45->CST();
    s.Aliquota = s.Base = s.Valor = "0";
  } else if (auto* g60 = icms->ICMS60(); !g60->CST().empty()) {
    s.Codigo = g60->CST();
  } else if (auto* g90 = icms->ICMS90(); !g90->CST().empty()) {
    s.Codigo = g90->CST();
    s.Aliquota = g90->pICMS();
    s.Base = g90->vBC();
    s.Valor = g90->vICMS();
    s.AliquotaST = g90->pRedBC();
    s.BaseST = g90->vBC();
    s.ValorST = g90->vCred();
  }
}

template <class I>
void Ipi(I* ipi, TextosImposto& s) {
  s = TextosImposto{};
  if (!ipi) return;
  if (auto* nt = ipi->IPINT(); !nt->CST().empty()) {
    s.Codigo = nt->CST();
  } else if (auto* t = ipi->IPITrib(); !t->CST().empty()) {
    s.Codigo = t->CST();
    s.Aliquota = t->pIPI();
    s.Base = t->vBC();
    s.Valor = t->vIPI();
  }
}

template <class I>
void Cofins(I* cofins, TextosImposto& s) {
  s = TextosImposto{};
  if (!cofins) return;
  if (auto* a = cofins->COFINSAliq(); !a->CST().empty()) {
    s = {a->CST(), a->pCOFINS(), a->vBC(), a->vCOFINS()};
  } else if (auto* nt = cofins->COFINSNT(); !nt->CST().empty()) {
    s.Codigo = nt->CST();
  } else if (auto* o = cofins->COFINSOutr(); !o->CST().empty()) {
    s = {o->CST(), o->pCOFINS(), o->vBC(), o->vCOFINS()};
  } else if (auto* q = cofins->COFINSQtde(); !q->CST().empty()) {
    s.Codigo = q->CST();
    s.Valor = q->vCOFINS();
  }
}

template <class I>
void Pis(I* pis, TextosImposto& s) {
  s = TextosImposto{};
  if (!pis) return;
  if (auto* a = pis->PISAliq(); !a->CST().empty()) {
    s = {a->CST(), a->pPIS(), a->vBC(), a->vPIS()};
  } else if (auto* nt = pis->PISNT(); !nt->CST().empty()) {
    s.Codigo = nt->CST();
  } else if (auto* o = pis->PISOutr(); !o->CST().empty()) {
    s = {o->CST(), o->pPIS(), o->vBC(), o->vPIS()};
  } else if (auto* q = pis->PISQtde(); !q->CST().empty()) {
    s.Codigo = q->CST();
    s.Valor = q->vPIS();
  }
}

}  // namespace importacaoxml::leitores
